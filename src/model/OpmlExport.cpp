// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/OpmlExport.h"

#include "model/ChannelTitles.h"
#include "model/clsNews.h"
#include "platform/PrivateFiles.h"

#include <QXmlStreamWriter>

namespace model {
namespace {

// Of the characters outside surrogate pairs.
bool isXmlCharacter(char16_t c)
{
    // These are the XML 1.0 Char ranges for a single UTF-16 unit: tab, LF, CR, U+0020 to U+D7FF
    // and U+E000 to U+FFFD.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// The text without characters XML 1.0 cannot carry even escaped (control
// characters, unpaired surrogates, U+FFFE/U+FFFF), which would make the
// whole file unreadable.
QString xmlText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is kept as a pair, and i skips past the low half.
        // Any other surrogate stands alone and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c).append(text.at(++i));
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

} // namespace

QList<OpmlFeed> opmlFeedsOf(const clsNews& news)
{
    QList<OpmlFeed> feeds;
    // One entry per location, in the collection's order. The title falls back to the location
    // itself.
    for (const QString& location : *news.Locations())
        feeds.append({location, titleOrLocation(channelTitle(news.Channels(), location), location)});
    return feeds;
}

QByteArray opmlDocument(const QList<OpmlFeed>& feeds)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("opml"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    writer.writeStartElement(QStringLiteral("head"));
    writer.writeTextElement(QStringLiteral("title"), QStringLiteral("Headliner feeds"));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("body"));
    for (const OpmlFeed& feed : feeds) {
        // The title is cleaned once and used for both text and title, so the two always agree. The
        // location is cleaned as well, since one bad character would spoil the whole file.
        const QString title = xmlText(feed.title);
        writer.writeEmptyElement(QStringLiteral("outline"));
        writer.writeAttribute(QStringLiteral("type"), QStringLiteral("rss"));
        writer.writeAttribute(QStringLiteral("text"), title);
        writer.writeAttribute(QStringLiteral("title"), title);
        writer.writeAttribute(QStringLiteral("xmlUrl"), xmlText(feed.location));
    }
    // writeEndDocument closes the still-open body and opml elements, so no explicit end elements
    // are written for them.
    writer.writeEndDocument();
    return bytes;
}

bool writeOpmlFile(const QString& path, const QList<OpmlFeed>& feeds, QString* errorText)
{
    QString reason;
    // The reason is only passed on when the write fails and the caller gave errorText.
    const bool written = platform::writePrivateFile(path, opmlDocument(feeds), &reason);
    if (!written && errorText)
        *errorText = QStringLiteral("Cannot write %1: %2").arg(path, reason);
    return written;
}

} // namespace model
