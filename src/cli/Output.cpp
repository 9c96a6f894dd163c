// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"

#include "cli/TerminalText.h"

#include <cstdio>

namespace cli {
namespace {

// Each write is flushed at once, so text sent to standard output and standard error comes out in
// the order it was written when both reach the same terminal.
void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void writeOut(const QString& text)
{
    write(stdout, terminalText(text).toUtf8());
}

void writeErr(const QString& text)
{
    write(stderr, terminalText(text).toUtf8());
}

// No terminalText pass here, so a backslash in the program's own text prints as one backslash
// instead of two.
void writeOwnText(const QString& text)
{
    write(stdout, text.toUtf8());
}

void writeXmlDocument(const QByteArray& document)
{
    // The document is decoded from UTF-8 so its control characters can become character
    // references, then encoded again.
    write(stdout, terminalXml(QString::fromUtf8(document)).toUtf8());
}

void writeJson(const JsonObject& object)
{
    // JsonObject's text goes out without terminalText, followed by one line feed.
    write(stdout, object.text() + '\n');
}

} // namespace cli
