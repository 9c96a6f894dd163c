// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/TickerFile.h"

#include "newsbar/HeadlineLink.h"
#include "newsbar/TickerSource.h"
#include "platform/DataFolder.h"
#include "platform/PlainText.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ticker {
namespace {

bool breaksTheLine(QChar c)
{
    // Other_Control covers tab, carriage return and line feed among others; the two Unicode
    // separators are added because they also end a line.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The link as written: an http or https address on one line, or nothing.
QString linkLine(const QString& link)
{
    const QString trimmed = link.trimmed();
    // A link that is too long or contains a line break would not fit the one-line URL field, so it
    // is dropped rather than cut.
    if (trimmed.size() > MaxLinkLength || std::any_of(trimmed.begin(), trimmed.end(), breaksTheLine))
        return {};
    return webAddressOf(trimmed) ? trimmed : QString();
}

} // namespace

QString localFileName()
{
    return QStringLiteral("xml/ticker.dat");
}

QString localFilePath()
{
    return platform::dataPath(localFileName());
}

QString oneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (breaksTheLine(c))
            c = QLatin1Char(' ');
    }
    // Breaks become blanks first, so a multi-line headline keeps its words apart; trimming happens
    // before shortening to MaxLineLength.
    return platform::shortened(line.trimmed(), MaxLineLength);
}

QByteArray format(const TickerNews& stories)
{
    QByteArray file;
    int number = 0;
    for (const TickerStory& story : stories) {
        const QString headline = oneLine(story.Headline);
        // Headlines that end up empty are skipped, and only written stories are numbered:
        // headlines "A", "  ", "B" give STORY 1 and STORY 2.
        if (headline.isEmpty())
            continue;

        file += "STORY " + QByteArray::number(++number) + '\n';
        file += "HEADLINE " + headline.toUtf8() + '\n';
        // The URL line is always written, empty for a rejected link, so every story keeps its
        // three lines.
        file += "URL " + linkLine(story.URL).toUtf8() + '\n';
    }
    return file;
}

bool save(const QString& path, const TickerNews& stories)
{
    platform::makePrivateFolder(QFileInfo(path).absolutePath());
    return platform::writePrivateFile(path, format(stories));
}

std::optional<QString> readLocal(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return std::nullopt;
    // Reading one byte more than allowed catches a file that grew after its size was checked.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return decode(bytes);
}

} // namespace ticker
