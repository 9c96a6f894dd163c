// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace windows {

// What a location turned out to be when "Save Feed" looked at it: a web
// page, with the feed addresses it names, or anything else (a feed, or a
// location that could not be fetched, which is saved as typed all the same).
struct PageFeeds {
    bool isPage = false;
    QStringList feeds;
};

// Looks at a location; waits for it with the event loop running.
using PageFeedsLookup = std::function<PageFeeds(const QString& location)>;

// The real look: fetches the location, held to the usual transfer limits.
PageFeeds fetchPageFeeds(const QString& location);

} // namespace windows
