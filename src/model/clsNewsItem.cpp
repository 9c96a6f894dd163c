// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/clsNewsItem.h"

#include "model/GeneralDate.h"
#include "model/ItemExtras.h"
#include "model/Namespaces.h"
#include "model/NewsError.h"
#include "model/XmlFields.h"

namespace model {

bool clsNewsItem::ParseItem(const platform::XmlNode& oNode, std::int32_t lChannelIndex,
                            std::int32_t lItemIndex)
{
    // ParseItem always returns True. The numbers are stored so Path can be built later without the
    // channel.
    readChildText(oNode, QStringLiteral("title"), title_);
    readChildText(oNode, QStringLiteral("link"), url_);
    readChildText(oNode, QStringLiteral("description"), description_);
    ItemExtras extras = readItemExtras(oNode);
    guid_ = std::move(extras.guid);
    date_ = std::move(extras.date);
    enclosures_ = std::move(extras.enclosures);
    channelIndex_ = lChannelIndex;
    index_ = lItemIndex;
    return true;
}

QString clsNewsItem::Path() const
{
    // Channel 7, item 12 gives "7/12", the form clsNews::GetItemByPath reads back.
    return QString::number(channelIndex_) + QLatin1Char('/') + QString::number(index_);
}

QString clsNewsItem::ChangeDate() const
{
    // An unset or invalid change date reads as the zero date's text, never empty.
    return generalDateText(changeDate_.isValid() ? changeDate_ : zeroDate());
}

void clsNewsItem::setChangeDate(const QString& value)
{
    // Unparseable text throws TypeMismatch and keeps the previous date.
    const std::optional<QDateTime> parsed = parseGeneralDate(value);
    if (!parsed)
        throw NewsError(newserr::TypeMismatch,
                        QStringLiteral("Type mismatch: \"%1\" is not a date").arg(value),
                        QStringLiteral("NewsItem.ChangeDate"));
    changeDate_ = *parsed;
}

void clsNewsItem::Serialize(platform::XmlNode oChannel) const
{
    // The item element is appended under the channel, with its fields inside in order: title, link
    // twice, description, then the extras.
    platform::XmlNode item = appendRssElement(oChannel, QStringLiteral("item"));
    appendRssElement(item, QStringLiteral("title"), title_);
    appendRssElement(item, QStringLiteral("link"), url_);
    // Twice on purpose: readers of the first format expect two link elements.
    appendRssElement(item, QStringLiteral("link"), url_);
    appendRssElement(item, QStringLiteral("description"), description_);
    writeItemExtras(item, {guid_, date_, enclosures_});
}

} // namespace model
