// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/NewsPageText.h"

#include "platform/HtmlSanitizer.h"
#include "platform/PlainText.h"
#include "platform/WebAddress.h"
#include "reader/ItemExtrasHtml.h"

#include <QStringLiteral>
#include <QUrl>

namespace reader {
namespace {

// A title on the page is the text it shows elsewhere, escaped: a feed's
// title never brings markup of its own into the page.
QString titleLine(const QString& title)
{
    return platform::displayText(title, platform::FullTitleLength).toHtmlEscaped();
}

QString linkTo(const QString& url)
{
    const QString escaped = url.toHtmlEscaped();
    return QStringLiteral("<a href=\"") + escaped + QStringLiteral("\">") + escaped + QStringLiteral("</a>");
}

// What the channel's relative links are read against: its own link, which
// may itself be relative to the address the feed came from.
QUrl channelBase(const model::clsNewsChannel* channel)
{
    if (!channel)
        return {};
    const QUrl location(platform::webAddress(channel->Location(), QUrl()));
    return QUrl(platform::webAddress(channel->Link(), location));
}

QString itemLink(const model::clsNewsItem& item, const QUrl& channelBase)
{
    return platform::webAddress(item.URL(), channelBase);
}

// An item's description is read against its own link, or its channel's
// when it has none.
QString itemDescription(const model::clsNewsItem& item, const QString& link, const QUrl& channelBase)
{
    return platform::sanitizeFeedHtml(item.Description(), link.isEmpty() ? channelBase : QUrl(link));
}

QString channelPage(const model::clsNewsChannel& channel)
{
    const QUrl base = channelBase(&channel);
    QString page = QStringLiteral("<font size=\"4\" weight=\"bold\">") + titleLine(channel.Title())
        + QStringLiteral("</font>");
    if (!channel.Description().isEmpty())
        page += QStringLiteral("<br/>") + platform::sanitizeFeedHtml(channel.Description(), base)
            + QStringLiteral("<br/>");
    for (const model::clsNewsItem& item : channel) {
        const QString link = itemLink(item, base);
        if (const QString title = titleLine(item.Title()); !title.isEmpty())
            page += QStringLiteral("<br/>") + title;
        if (!link.isEmpty())
            page += QStringLiteral("<br/>") + linkTo(link);
        if (!item.Description().isEmpty())
            page += QStringLiteral("<br/>") + itemDescription(item, link, base);
        page += QStringLiteral("<br/>");
    }
    page += QStringLiteral("<b>---------------------------------</b><br/><br/>");
    return page;
}

// A page built as content stays content. An item without a title, or whose
// title reads like an address, would otherwise give a text that starts with
// an address and be navigated to with its description tacked on: such an
// item gets the item page without its title line.
QString itemPage(const model::clsNewsItem& item, const QUrl& channelBase)
{
    const QString link = itemLink(item, channelBase);
    QString page;
    if (const QString title = titleLine(item.Title()); !title.isEmpty() && !IsAddress(title))
        page = title + QStringLiteral("<br/>");
    if (!item.Date().isEmpty())
        page += itemDateHtml(item.Date()) + QStringLiteral("<br/>");
    page += linkTo(link);
    if (!item.Description().isEmpty())
        page += QStringLiteral("<br/>") + itemDescription(item, link, channelBase);
    page += enclosuresHtml(item.Enclosures(), link.isEmpty() ? channelBase : QUrl(link));
    return page;
}

} // namespace

bool IsAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseSensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseSensitive);
}

QString BuildPageText(const model::NewsObject& obj, bool gotoLink, const model::clsNewsChannel* itemChannel)
{
    if (const auto* channel = std::get_if<model::clsNewsChannel*>(&obj); channel && *channel)
        return channelPage(**channel);
    if (const auto* item = std::get_if<model::clsNewsItem*>(&obj); item && *item) {
        const QUrl base = channelBase(itemChannel);
        return gotoLink ? itemLink(**item, base) : itemPage(**item, base);
    }
    return {};
}

QString OwnLink(const model::NewsObject& obj, const model::clsNewsChannel* itemChannel)
{
    if (const auto* channel = std::get_if<model::clsNewsChannel*>(&obj); channel && *channel)
        return channelBase(*channel).toString(QUrl::FullyEncoded);
    if (const auto* item = std::get_if<model::clsNewsItem*>(&obj); item && *item)
        return itemLink(**item, channelBase(itemChannel));
    return {};
}

} // namespace reader
