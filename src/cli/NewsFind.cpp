// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/NewsFind.h"

#include "model/clsNews.h"
#include "platform/FindText.h"

#include <algorithm>

namespace cli {

// The phrase is folded once. A channel whose title matches keeps every item. Otherwise its
// non-matching items are erased in place, and the channel is removed when none are left.
void keepFound(model::clsNews& news, const QString& phrase)
{
    const QString folded = platform::foldedForFind(phrase);
    news.Channels().removeIf([&](const auto& entry) {
        model::clsNewsChannel& channel = *entry.value;
        if (platform::findableText(channel.Title(), {}).contains(folded))
            return false;
        std::erase_if(channel.Items(), [&](const model::clsNewsItem& item) {
            return !platform::findableText(item.Title(), item.Description()).contains(folded);
        });
        return channel.Items().empty();
    });
}

} // namespace cli
