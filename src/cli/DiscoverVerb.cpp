// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/FeedWait.h"
#include "model/WebPageAnswer.h"
#include "platform/DocumentFetch.h"
#include "platform/FeedDiscovery.h"

#include <QUrl>

namespace cli {
namespace {

// Prints "LOCATION: REASON" on standard error and returns Failure, so each check below ends the
// verb in one line.
int failWith(const QString& location, const QString& reason)
{
    writeErr(QStringLiteral("%1: %2\n").arg(location, reason));
    return Failure;
}

} // namespace

int runDiscoverVerb(const QStringList& arguments)
{
    const auto parsed = parseVerbArguments(arguments);
    // --json is a usage error because the output is a plain list, and exactly one location is
    // required.
    if (!parsed || parsed->json || parsed->words.size() != 1)
        return usageError(QStringLiteral("discover"));
    const QString& location = parsed->words.first();

    platform::DocumentFetch fetch;
    if (!fetch.start(location))
        return failWith(location, QStringLiteral("not an http or https address or a file"));
    // Waits until the fetch ends. A false result is reported as a cancelled transfer.
    if (!model::waitForFetch(fetch))
        return failWith(location, QStringLiteral("the transfer was cancelled"));
    // A nonzero error code means the transfer failed; its reason is printed as given.
    if (fetch.error().errorCode != 0)
        return failWith(location, fetch.error().reason);
    // The page is checked from its bytes and content type before any feed link is looked for.
    if (!model::isWebPageAnswer(fetch.bytes(), fetch.contentType()))
        return failWith(location, QStringLiteral("not a web page"));

    // The address the fetch reports is passed as the base for the page's links. Each feed address
    // found is printed on its own line, in the order returned.
    const QStringList feeds = platform::feedAddressesOfPage(fetch.bytes(), QUrl(fetch.url()));
    if (feeds.isEmpty())
        return failWith(location, QStringLiteral("the page names no feed"));
    for (const QString& feed : feeds)
        writeOut(feed + QLatin1Char('\n'));
    return Success;
}

} // namespace cli
