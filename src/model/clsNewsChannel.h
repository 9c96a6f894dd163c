// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNewsItem.h"
#include "platform/HttpFetch.h"
#include "platform/XmlNode.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <ranges>

namespace platform {
class DocumentFetch;
class XmlDocument;
}

namespace model {

// A channel's items in document order. Appending never moves an item, so
// pointers handed out by path lookups stay valid while the channel lives.
using NewsItemList = std::deque<clsNewsItem>;

// One feed: fetched from its location, recognised by its root element,
// normalised by the dialect's style sheet and read into fields and items.
// Enumerating a channel yields its items in order.
class clsNewsChannel {
public:
    // Fetches sLocation (unless oNode is given: then oNode stands for the
    // fetched root), normalises it and parses every "channel" element of the
    // result into this object. True when the last of them parsed; False
    // without an error when there is none. Throws NewsError (source
    // "NewsChannel.Load") when the document cannot be loaded, is empty,
    // cannot be normalised or gives no channels.
    bool Load(const QString& sLocation, std::int32_t lChannelIndex,
              platform::XmlNode oNode = {});

    // Load with a transfer the caller started (ahead of this channel's turn,
    // perhaps with validators): waits for it and goes on as Load does, with
    // the same errors. When the server answered "304 Not Modified", nothing
    // is parsed: False, no error, and NotModified() tells the caller to keep
    // the copy it holds. A successful load keeps the answer's validators.
    bool LoadFetched(platform::DocumentFetch& fetch, const QString& sLocation, std::int32_t lChannelIndex);
    bool NotModified() const { return notModified_; }

    // Load without the fetch: parses feed bytes already in memory (safely,
    // as untrusted input), then recognises, normalises and parses them as
    // Load does, with the same errors. `sUrl` names the bytes in a parse
    // error (the location when empty). Needs no event loop. Plain RSS and
    // RDF feeds are read in one pass (PlainFeeds.h), everything else through
    // LoadThroughStyleSheet; both give the same channel.
    bool LoadFromBytes(const QByteArray& bytes, const QString& sLocation, std::int32_t lChannelIndex,
                       const QString& sUrl = {});
    // LoadFromBytes by the general route: the feed's tree, its style sheet,
    // the normalised tree.
    bool LoadThroughStyleSheet(const QByteArray& bytes, const QString& sLocation, std::int32_t lChannelIndex,
                               const QString& sUrl = {});

    // Reads one normalised "channel" element into this object, appending its
    // items after those already held. Marks the element with the location and
    // a change date first. False (keeping what was filled) if anything failed.
    bool ParseChannel(platform::XmlNode oNode, const QString& sLocation, std::int32_t lChannelIndex);

    QString Location() const { return location_; }
    void setLocation(const QString& value) { location_ = value; }

    QString Title() const { return title_; }
    void setTitle(const QString& value) { title_ = value; }

    QString Description() const { return description_; }
    void setDescription(const QString& value) { description_ = value; }

    QString Link() const { return link_; }
    void setLink(const QString& value) { link_ = value; }

    std::int32_t Index() const { return index_; }
    void setIndex(std::int32_t value) { index_ = value; }
    // Gives the channel and each of its items a new channel number.
    void Renumber(std::int32_t lChannelIndex);

    // The channel's path: its index and "/", e.g. 7/.
    QString Path() const;

    // Why the channel is an earlier copy kept because its feed could not be
    // read this time; empty for a channel read fresh (or from the day file).
    QString StaleReason() const { return staleReason_; }
    bool Stale() const { return !staleReason_.isEmpty(); }
    void setStaleReason(const QString& value) { staleReason_ = value; }

    // The feed's own lastBuildDate text, or the moment of parsing.
    QString ChangeDate() const { return changeDate_; }
    void setChangeDate(const QString& value) { changeDate_ = value; }

    // The ETag and Last-Modified of the answer the channel was read from,
    // sent back on its next download; kept in the day file.
    const platform::HttpValidators& Validators() const { return validators_; }
    void setValidators(const platform::HttpValidators& value) { validators_ = value; }

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    // The items in order; also reachable by range-for over the channel.
    auto ForEach() const { return std::ranges::subrange(items_.begin(), items_.end()); }
    NewsItemList::const_iterator begin() const { return items_.begin(); }
    NewsItemList::const_iterator end() const { return items_.end(); }

    // Parses an "item" element into a new item numbered Count + 1 and appends it.
    bool AddNewsItem(const platform::XmlNode& oNode);

    // Appends this channel and its items as a "channel" element under the
    // document element of oXML.
    void Serialize(platform::XmlDocument& oXML) const;

    NewsItemList& Items() { return items_; }
    const NewsItemList& Items() const { return items_; }

private:
    bool loadFromFetch(platform::DocumentFetch& fetch, const QString& sLocation, std::int32_t lChannelIndex);
    bool normaliseAndParse(const platform::XmlNode& root, const QString& sLocation, std::int32_t lChannelIndex);
    // Reads the channels of a normalised document (or raises its errors).
    bool parseNormalised(const platform::XmlDocument& normalised, const QString& sLocation,
                         std::int32_t lChannelIndex);

    QString location_;
    QString title_;
    QString description_;
    QString link_;
    std::int32_t index_ = 0;
    QString changeDate_;
    platform::HttpValidators validators_;
    bool notModified_ = false;
    QString staleReason_;
    NewsItemList items_;
};

} // namespace model
