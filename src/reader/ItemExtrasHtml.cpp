// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ItemExtrasHtml.h"

#include "model/FeedDate.h"
#include "model/GeneralDate.h"
#include "platform/WebAddress.h"

#include <QLocale>
#include <QStringList>

namespace reader {
namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString addressHtml(const QString& url, const QUrl& base)
{
    // An address webAddress cannot resolve gives no link, only the feed's text escaped; a resolved
    // one is both the href and the shown text.
    const QString address = platform::webAddress(url, base);
    if (address.isEmpty())
        return escaped(url);
    return QStringLiteral("<a href=\"") + escaped(address) + QStringLiteral("\">") + escaped(address)
        + QStringLiteral("</a>");
}

// "audio/mpeg, 23.8 MB": a length that is no number of bytes is left out.
QString detailsText(const model::NewsEnclosure& enclosure)
{
    QStringList details;
    if (!enclosure.type.isEmpty())
        details.append(enclosure.type);
    bool isNumber = false;
    // An empty or non-numeric length fails the parse, and a negative one is dropped too; the size
    // is written in the default locale's format.
    const qint64 bytes = enclosure.length.toLongLong(&isNumber);
    if (isNumber && bytes >= 0)
        details.append(QLocale().formattedDataSize(bytes));
    return details.join(QStringLiteral(", "));
}

} // namespace

QString itemDateHtml(const QString& date)
{
    // A date that does not parse is shown as the feed wrote it; a parsed one is moved to local
    // time first.
    const std::optional<QDateTime> moment = model::parseFeedDate(date);
    return escaped(moment ? model::generalDateText(moment->toLocalTime()) : date);
}

QString enclosuresHtml(const model::NewsEnclosures& enclosures, const QUrl& base)
{
    QString html;
    // Each enclosure starts with a line break, so the list begins on a new line; no enclosures
    // give an empty text.
    for (const model::NewsEnclosure& enclosure : enclosures) {
        html += QStringLiteral("<br/>") + addressHtml(enclosure.url, base);
        const QString details = detailsText(enclosure);
        // The parentheses appear only when there is a type or a usable size.
        if (!details.isEmpty())
            html += QStringLiteral(" (") + escaped(details) + QLatin1Char(')');
    }
    return html;
}

} // namespace reader
