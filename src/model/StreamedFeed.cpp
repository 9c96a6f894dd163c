// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/StreamedFeed.h"

#include "model/GeneralDate.h"
#include "platform/XmlText.h"

namespace model::streamed {
namespace {

// Only XML's four white-space bytes count as space. A no-break space or other Unicode space counts
// as a word, and its UTF-8 bytes never match these ASCII ones.
bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool hasWords(std::string_view text)
{
    for (char c : text) {
        if (!isXmlSpace(c))
            return true;
    }
    return false;
}

std::string normalisedSpace(std::string_view utf8)
{
    std::string folded;
    folded.reserve(utf8.size());
    bool pendingBlank = false;
    for (char c : utf8) {
        if (isXmlSpace(c)) {
            // A blank waits until the next word, so leading and trailing space is dropped and each
            // inner run becomes one blank: "  a \n b " gives "a b".
            pendingBlank = !folded.empty();
            continue;
        }
        if (pendingBlank)
            folded += ' ';
        pendingBlank = false;
        folded += c;
    }
    return folded;
}

QString normalisedText(std::string_view utf8)
{
    return platform::textFromUtf8(normalisedSpace(utf8));
}

void takeFeed(FeedReader& reader, const QString& sLocation, std::int32_t lChannelIndex, clsNewsChannel& target)
{
    for (const Channel& channel : reader.channels()) {
        if (channel.title)
            target.setTitle(*channel.title);
        if (channel.link)
            target.setLink(*channel.link);
        if (channel.description)
            target.setDescription(*channel.description);
        // Every channel sets the change date, so the last channel's date wins, or the present date
        // if that channel had none.
        target.setChangeDate(channel.date.value_or(presentDateText()));
    }
    target.setLocation(sLocation);
    target.setIndex(lChannelIndex);
    for (clsNewsItem& item : reader.items()) {
        item.setChannelIndex(lChannelIndex);
        // Items number on after those the target already holds, so the first item of an empty
        // channel is 1. The reader's items are moved out and left emptied.
        item.setIndex(target.Count() + 1);
        target.Items().push_back(std::move(item));
    }
}

} // namespace model::streamed
