// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/PageFeeds.h"

#include "model/WebPageAnswer.h"
#include "platform/DocumentFetch.h"
#include "platform/FeedDiscovery.h"

#include <QEventLoop>
#include <QUrl>

namespace windows {

PageFeeds fetchPageFeeds(const QString& location)
{
    platform::DocumentFetch fetch;
    if (!fetch.start(location))
        return {};
    // A loop of its own, not the download's wait: a Stop of the reader's
    // downloads is no answer to the dialog.
    if (!fetch.isComplete()) {
        QEventLoop loop;
        QObject::connect(&fetch, &platform::DocumentFetch::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!fetch.isComplete() || fetch.error().errorCode != 0
        || !model::isWebPageAnswer(fetch.bytes(), fetch.contentType()))
        return {};
    return {true, platform::feedAddressesOfPage(fetch.bytes(), QUrl(fetch.url()))};
}

} // namespace windows
