// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNewsChannel.h"
#include "platform/XmlStream.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model::streamed {

// XPath's normalize-space() is not empty.
bool hasWords(std::string_view text);
// XPath's normalize-space(): trimmed, inner runs of white space folded to
// one blank.
std::string normalisedSpace(std::string_view utf8);
QString normalisedText(std::string_view utf8);

// What one normalised channel element holds: a field is there only when
// the feed gave it words.
struct Channel {
    std::optional<QString> title, link, description, date;
};

// A feed read in one pass, as the channels and items its sheet would write.
class FeedReader : public platform::XmlStreamHandler {
public:
    std::vector<Channel>& channels() { return channels_; }
    NewsItemList& items() { return items_; }

protected:
    std::vector<Channel> channels_;
    NewsItemList items_;
};

// Takes what `reader` read into `target` as ParseChannel takes normalised
// channel elements: a field a channel lacks keeps what an earlier one said,
// a channel without a date is dated now, items are numbered on.
void takeFeed(FeedReader& reader, const QString& sLocation, std::int32_t lChannelIndex, clsNewsChannel& target);

} // namespace model::streamed
