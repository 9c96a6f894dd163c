// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "TargetEntries.h"
#include "model/clsNews.h"

namespace fuzzentry {
namespace {

qsizetype itemCount(const model::clsNews& news)
{
    qsizetype items = 0;
    for (const auto& channel : news.Channels())
        items += channel->Count();
    return items;
}

} // namespace

void dayCacheLoad(const std::uint8_t* data, std::size_t size)
{
    // The day file is only ever read from a file.
    const QString input = writeScratchFile(QStringLiteral("input.xml"), data, size);

    model::clsNews news;
    if (!news.LoadFromCache(input)) {
        expect(news.ChannelCount() == 0 && news.LastErrNumber() != 0,
               "a day file that cannot be read leaves no channels and an error");
        return;
    }

    // What was read must survive being written and read again: the next
    // start of the program reads what this one saves.
    const QString saved = scratchPath(QStringLiteral("saved.xml"));
    news.Save(saved, 1);
    model::clsNews again;
    expect(again.LoadFromCache(saved), "a saved day file can be read back");
    expect(again.ChannelCount() == news.ChannelCount(), "reading back keeps every channel");
    expect(itemCount(again) == itemCount(news), "reading back keeps every item");
}

} // namespace fuzzentry
