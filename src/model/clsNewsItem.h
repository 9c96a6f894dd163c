// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/NewsEnclosure.h"
#include "platform/XmlNode.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace model {

// One news item of a channel. Its channel fills it once with ParseItem; after
// that it only answers questions. The channel index is its only tie to its
// channel: the item keeps no pointer back.
class clsNewsItem {
public:
    // Reads the first "title", "link" and "description" children of an
    // "item" element (a missing child leaves its field as it was), its guid,
    // date and enclosures, and takes the two indexes. XML layer failures pass through to the caller.
    bool ParseItem(const platform::XmlNode& oNode, std::int32_t lChannelIndex, std::int32_t lItemIndex);

    QString Title() const { return title_; }
    void setTitle(const QString& value) { title_ = value; }

    QString Description() const { return description_; }
    void setDescription(const QString& value) { description_ = value; }

    // 1-based position in the channel.
    std::int32_t Index() const { return index_; }
    void setIndex(std::int32_t value) { index_ = value; }

    // "channel/item", e.g. 3/12.
    QString Path() const;
    // Moves the item to the channel now numbered lChannelIndex (a channel
    // kept from an earlier load takes the number of its new turn).
    void setChannelIndex(std::int32_t lChannelIndex) { channelIndex_ = lChannelIndex; }

    QString URL() const { return url_; }
    void setURL(const QString& value) { url_ = value; }

    // The stored date-time as general-date text; the zero date until set.
    QString ChangeDate() const;
    // Throws NewsError (type mismatch) for a text that is not a date and
    // keeps the stored value.
    void setChangeDate(const QString& value);

    // The feed's own name for the item (RSS guid, RDF rdf:about, Atom id),
    // empty when it has none. It names the story when the item has no link
    // and is never shown: a feed may put anything in it.
    QString Guid() const { return guid_; }
    void setGuid(const QString& value) { guid_ = value; }

    // The item's date as the feed wrote it (RSS pubDate or dc:date, Atom
    // updated or published), empty when it has none; never interpreted here.
    QString Date() const { return date_; }
    void setDate(const QString& value) { date_ = value; }

    // The files the item carries, in the feed's order.
    const NewsEnclosures& Enclosures() const { return enclosures_; }
    void setEnclosures(const NewsEnclosures& value) { enclosures_ = value; }

    // Appends an "item" element (title, link, link, description, then the
    // guid, date and enclosures where there are any: ItemExtras.h) to oChannel.
    void Serialize(platform::XmlNode oChannel) const;

private:
    QString title_;
    QString url_;
    QString description_;
    QString guid_;
    QString date_;
    NewsEnclosures enclosures_;
    std::int32_t channelIndex_ = 0;
    std::int32_t index_ = 0;
    QDateTime changeDate_;
};

} // namespace model
