// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/JsonObject.h"

#include <QByteArray>
#include <QString>

namespace cli {

// Standard output and standard error, UTF-8. Whatever these print may carry
// text from a feed, a server or the command line, so it goes out through
// terminalText.
void writeOut(const QString& text);
void writeErr(const QString& text);
// The program's own text (the help), written as it is.
void writeOwnText(const QString& text);
// An XML document (UTF-8) on standard output, through terminalXml.
void writeXmlDocument(const QByteArray& document);
// One compact JSON object and a line break on standard output.
void writeJson(const JsonObject& object);

} // namespace cli
