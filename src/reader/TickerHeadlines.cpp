// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/TickerHeadlines.h"

#include "model/clsNews.h"
#include "platform/PlainText.h"

#include <QList>

namespace tickerheadlines {
namespace {

// A channel's first titled items, up to PerChannel.
TickerNews titledItems(const model::clsNewsChannel& channel)
{
    TickerNews stories;
    for (const model::clsNewsItem& item : channel) {
        // The check comes before each item, so at most PerChannel titled items are kept. Untitled
        // items are looked at but take no place.
        if (stories.size() == PerChannel)
            break;
        const QString headline = platform::displayText(item.Title(), platform::ShownTitleLength);
        if (!headline.isEmpty())
            stories.append(TickerStory{headline, item.URL()});
    }
    return stories;
}

} // namespace

TickerNews newestHeadlines(const model::clsNews& news)
{
    QList<TickerNews> perChannel;
    for (const auto& channel : news.Channels())
        perChannel.append(titledItems(*channel));

    TickerNews headlines;
    // Round r takes each channel's r-th headline. For example, channels A with 2 stories and B
    // with 4 give A1 B1 A2 B2 B3 B4.
    for (int round = 0; round < PerChannel; ++round) {
        for (const TickerNews& stories : perChannel) {
            // The InAll check comes before each append, so the list stops at exactly InAll, even
            // partway through a round.
            if (headlines.size() == InAll)
                return headlines;
            if (round < stories.size())
                headlines.append(stories[round]);
        }
    }
    return headlines;
}

} // namespace tickerheadlines
