// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/ExtractNews.h"

namespace {

const QString Story = QStringLiteral("STORY ");
const QString Headline = QStringLiteral("HEADLINE ");
const QString Url = QStringLiteral("URL ");
constexpr QChar LineFeed = u'\n';

} // namespace

bool ExtractNews(const QString& sIn, TickerNews& tickerNews)
{
    // Starts from one empty story, so even a text without "STORY " leaves one behind.
    tickerNews = TickerNews{TickerStory{}};

    qsizetype p = sIn.indexOf(Story);
    if (p < 0)
        return false;

    for (;;) {
        tickerNews.append(TickerStory{});
        // The reference is taken after the append, so a reallocation cannot leave it dangling; it
        // names the story before the empty one just added.
        TickerStory& story = tickerNews[tickerNews.size() - 2];

        // Only the first "STORY " is searched for; later stories are found by their "HEADLINE "
        // keyword alone, searched from the previous URL's line feed.
        const qsizetype h = sIn.indexOf(Headline, p);
        if (h < 0)
            break;
        const qsizetype headlineStart = h + Headline.size();
        const qsizetype e = sIn.indexOf(LineFeed, h);
        if (e < 0)
            return false;
        story.Headline = sIn.mid(headlineStart, e - headlineStart);

        const qsizetype u = sIn.indexOf(Url, e);
        if (u < 0)
            return false;
        const qsizetype urlStart = u + Url.size();
        const qsizetype e2 = sIn.indexOf(LineFeed, u);
        if (e2 < 0)
            return false;
        story.URL = sIn.mid(urlStart, e2 - urlStart);

        p = e2;
    }

    // The loop's last append added a second empty story; dropping it leaves exactly one.
    if (tickerNews.size() > 1)
        tickerNews.removeLast();
    return true;
}
