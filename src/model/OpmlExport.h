// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace model {

class clsNews;

// One outline of an exported list: the feed's location and the text shown
// for it (the loaded channel's title, or the location itself).
struct OpmlFeed {
    QString location;
    QString title;
};

// The collection's locations in order, each titled by the channel loaded
// from it when there is one whose title shows as text (platform::displayText),
// otherwise by the location.
QList<OpmlFeed> opmlFeedsOf(const clsNews& news);

// An OPML 2.0 document (UTF-8) with one outline per feed: type="rss",
// text, title and xmlUrl.
QByteArray opmlDocument(const QList<OpmlFeed>& feeds);

// Writes opmlDocument(feeds) to `path`, readable by the user only,
// replacing the file atomically: on a failure the old file stays whole, `errorText` (when given) says why and
// the result is false.
bool writeOpmlFile(const QString& path, const QList<OpmlFeed>& feeds, QString* errorText = nullptr);

} // namespace model
