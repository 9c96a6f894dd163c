// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/WebPageAnswer.h"

#include "model/Dialects.h"
#include "platform/FeedDiscovery.h"
#include "platform/PageRecognition.h"

#include <QUrl>

namespace model {

bool isWebPageAnswer(const QByteArray& bytes, const QString& contentType)
{
    const QString root = platform::rootElementName(bytes);
    // Takes what follows the last colon, so "h:html" gives "html". A name without a colon stays as
    // it is.
    const QString localName = root.section(QLatin1Char(':'), -1);
    if (localName.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        return true;
    // A text/html answer whose root a dialect claims, such as "rss", still counts as a feed. Only
    // an unclaimed root makes it a page.
    return platform::isHtmlContentType(contentType) && styleSheetForRoot(root).isEmpty();
}

NewsError webPageFailure(const QByteArray& bytes, const QString& sLocation, const QString& sPageUrl)
{
    const QStringList feeds = platform::feedAddressesOfPage(bytes, QUrl(sPageUrl));
    // The lines are joined with crlf: the headline, the location, then either the no-feed note or
    // one feed address per line.
    QString description = QStringLiteral("This is a web page, not a feed.") + crlf + sLocation;
    if (feeds.isEmpty())
        description += crlf + QStringLiteral("The page names no feed.");
    else
        description += crlf + feeds.join(crlf);
    return NewsError(newserr::ModelFailure, description, QStringLiteral("NewsChannel.Load"));
}

} // namespace model
