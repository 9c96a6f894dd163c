// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/SuggestedFeeds.h"

namespace windows {

// The list lives until the program exits, so callers may keep the returned reference.
const QList<SuggestedFeed>& suggestedFeeds()
{
    // Built once, at the first call, and shared by every caller; being const it never changes
    // afterwards. Each entry is a display name followed by its feed address.
    static const QList<SuggestedFeed> feeds{
        {QStringLiteral("BBC News - Top Stories"), QStringLiteral("https://feeds.bbci.co.uk/news/rss.xml")},
        {QStringLiteral("The New York Times - Home Page"),
         QStringLiteral("https://rss.nytimes.com/services/xml/rss/nyt/HomePage.xml")},
        {QStringLiteral("The Guardian - World News"), QStringLiteral("https://www.theguardian.com/world/rss")},
        {QStringLiteral("NPR - News"), QStringLiteral("https://feeds.npr.org/1001/rss.xml")},
        {QStringLiteral("Slashdot"), QStringLiteral("https://rss.slashdot.org/Slashdot/slashdotMain")},
        {QStringLiteral("Ars Technica"), QStringLiteral("https://feeds.arstechnica.com/arstechnica/index")},
        {QStringLiteral("Nature - Current Issue"), QStringLiteral("https://www.nature.com/nature.rss")},
    };
    return feeds;
}

} // namespace windows
