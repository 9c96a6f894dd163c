// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's download object over a bare collection: what a Stop and the
// edits kept during a download leave for the download that follows.
#include "reader/NewsDownload.h"

#include "support/LoopbackServer.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;

// A one-item feed whose channel title names the feed, so the titles left in the collection show
// which feeds were read.
QByteArray feedTitled(const QString& title)
{
    return "<rss version=\"2.0\"><channel><title>" + title.toUtf8()
           + "</title><link>http://feeds.example/</link><description>d</description>"
             "<item><title>i</title><link>http://feeds.example/1</link></item></channel></rss>";
}

TEST(NewsDownload, AfterAStopOnlyTheFeedsTheKeptEditAddedAreFetched)
{
    LoopbackServer server;
    server.serve("/ok-1", feedTitled("ok-1"));
    // A hung response never answers, so the download stays on this feed until the Stop.
    testsupport::Response hung;
    hung.hang = true;
    server.route("/hung-2", hung);
    server.serve("/added", feedTitled("added"));
    const QString first = server.urlText("/ok-1");
    const QString stopped = server.urlText("/hung-2");
    const QString added = server.urlText("/added");

    model::clsNews news;
    platform::FetchLimits limits;
    limits.inactivityMs = 2000;  // a feed asked for again fails the test soon
    news.setFetchLimits(limits);
    auto locations = std::make_shared<model::LocationCollection>();
    locations->add(first, first);
    locations->add(stopped, stopped);
    news.setLocations(locations);
    reader::NewsDownload download(news);
    bool edited = false;
    // Acts once, on the first progress report at position 2. The edit and the Stop run 100 ms
    // later on the download's own context, after the request to the hung feed has gone out.
    QObject::connect(&download, &reader::NewsDownload::progress, [&](int position, int, const QString&) {
        if (position != 2 || edited)
            return;
        edited = true;
        QTimer::singleShot(100, &download, [&] {
            // The edit's before list is the two stored feeds and its after list adds the third, so
            // exactly one added location is kept.
            download.applyEdit({{first, stopped}, {first, stopped, added}});
            download.stop();
        });
    });

    // run returns once the download has ended, and it still reports true after the Stop.
    ASSERT_TRUE(download.run(reader::DownloadKind::All, reader::DownloadOrigin::User));

    EXPECT_EQ(server.requestCount("/hung-2"), 1) << "the stopped feed is not asked for again";
    EXPECT_EQ(server.requestCount("/added"), 1);
    QStringList titles;
    for (const auto& channel : news.Channels())
        titles.append(channel->Title());
    // The hung feed left no channel. ok-1 was read before the Stop, and added was read in the
    // download that followed.
    EXPECT_EQ(titles, (QStringList{"ok-1", "added"}));
    // The kept edit also reached the location collection, which now holds three entries.
    EXPECT_EQ(news.Locations()->count(), 3);
}

} // namespace
