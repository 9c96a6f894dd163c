#include "reader/NewsPageText.h"

#include "reader/ItemExtrasHtml.h"

#include <QStringLiteral>

namespace reader {
namespace {

QString linkTo(const QString& url)
{
    return QStringLiteral("<a href=\"") + url + QStringLiteral("\">") + url + QStringLiteral("</a>");
}

QString channelPage(const model::clsNewsChannel& channel)
{
    QString page = QStringLiteral("<font size=\"4\" weight=\"bold\">") + channel.Title()
        + QStringLiteral("</font>");
    if (!channel.Description().isEmpty())
        page += QStringLiteral("<br/>") + channel.Description() + QStringLiteral("<br/>");
    for (const model::clsNewsItem& item : channel) {
        if (!item.Title().isEmpty())
            page += QStringLiteral("<br/>") + item.Title();
        if (!item.URL().isEmpty())
            page += QStringLiteral("<br/>") + linkTo(item.URL());
        if (!item.Description().isEmpty())
            page += QStringLiteral("<br/>") + item.Description();
        page += QStringLiteral("<br/>");
    }
    page += QStringLiteral("<b>---------------------------------</b><br/><br/>");
    return page;
}

// A page built as content stays content. An item without a title, or whose
// title reads like an address, would otherwise give a text that starts with
// an address and be navigated to with its description tacked on: such an
// item gets the item page without its title line.
QString itemPage(const model::clsNewsItem& item)
{
    QString page;
    if (!item.Title().isEmpty() && !IsAddress(item.Title()))
        page = item.Title() + QStringLiteral("<br/>");
    if (!item.Date().isEmpty())
        page += itemDateHtml(item.Date()) + QStringLiteral("<br/>");
    page += linkTo(item.URL());
    if (!item.Description().isEmpty())
        page += QStringLiteral("<br/>") + item.Description();
    page += enclosuresHtml(item.Enclosures());
    return page;
}

} // namespace

bool IsAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseSensitive)
        || text.startsWith(QLatin1String("https://"), Qt::CaseSensitive);
}

QString BuildPageText(const model::NewsObject& obj, bool gotoLink)
{
    if (const auto* channel = std::get_if<model::clsNewsChannel*>(&obj); channel && *channel)
        return channelPage(**channel);
    if (const auto* item = std::get_if<model::clsNewsItem*>(&obj); item && *item)
        return gotoLink ? (*item)->URL() : itemPage(**item);
    return {};
}

} // namespace reader
