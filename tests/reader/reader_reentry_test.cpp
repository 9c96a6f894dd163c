// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Handlers that run while a download waits in the event loop.
#include "ReaderTestSupport.h"

#include "newsbar/frmdesktop.h"
#include "reader/ReaderLauncher.h"
#include "windows/frmMenu.h"

#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

// Milliseconds each slow feed is held back by the test server, so that a download spends long
// enough in the event loop for the handlers in these tests to run while it waits.
constexpr int FeedDelayMs = 300;

// A loaded reader whose next download fetches two slow feeds.
struct SlowDownload : ReaderFixture {
    // Loads once with both feeds answering at once, so the reader starts with two channels, and
    // only then serves them slowly; served slowly first, the start-up itself would wait, and only
    // the next download is meant to.
    SlowDownload()
    {
        storeLocations({serveFixture("rss20.xml"), serveFixture("rss10.xml")});
        load();
        serveFixture("rss20.xml", FeedDelayMs);
        serveFixture("rss10.xml", FeedDelayMs);
    }
    // Compared against a count taken before a download, to tell how many fetches that download and
    // the handlers run inside it made.
    int requests() const { return server.requestCount(); }
};

// Each handler called inside the lambda re-enters the reader while its first fetch is still
// pending; none may start a second download, show a message or leave the timer in a wrong state.
TEST(ReaderReentry, DownloadRefreshTimerAndNewsDuringADownload)
{
    SlowDownload f;
    frmMain& reader = *f.reader;
    const int before = f.requests();
    f.clock = f.clock.addDays(1);  // no day file for "refresh"; the timer is long due
    f.messages.answer = platform::desktop::MessageAnswer::Yes;
    const QStringList treeBefore = treeTexts(reader);
    duringNextFetch(reader, [&] {
        // A second download request while one is running; the request count below shows it fetched
        // nothing.
        reader.ButtonClick("download");
        reader.ButtonClick("refresh");   // cannot read while busy: says so, asks nothing
        reader.tmrRefresh_Timer();       // due, but busy: ignored, timer left off
        EXPECT_FALSE(reader.tmrRefresh()->isActive());
        reader.ButtonClick("news");
        EXPECT_EQ(treeTexts(reader), treeBefore) << "the tree still shows what it was filled from";
        // The save menu's RSS entry, run while the download is still busy.
        reader.ButtonMenuClick("RSS");
        // The settings dialog's OK, dropping the second feed: kept for the end.
        reader.ApplyLocations({f.server.urlText("/rss20.xml")});
    });
    // The download whose first fetch runs the lambda above.
    reader.DownloadNews();
    EXPECT_EQ(f.requests(), before + 2) << "one download ran, and the edit fetched nothing new";
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(reader.tmrRefresh()->isActive()) << "armed again by the download's end";
    EXPECT_TRUE(reader.toolbarButton("download")->isEnabled());
    // One channel shows the dropped second feed took effect once the download ended, without a
    // fetch of its own.
    EXPECT_EQ(reader.moNews().ChannelCount(), 1);
}

TEST(ReaderReentry, ChoosingNodesAndClosingTheTreeDuringADownload)
{
    SlowDownload f;
    frmMain& reader = *f.reader;
    // Held by QPointer so the test can see the tree window deleted once deferred deletes are
    // delivered.
    QPointer<frmMenu> tree = reader.newsTree();
    duringNextFetch(reader, [&] {
        tree->chooseNode(tree->nodeByKey("1/1"));
        reader.ShowNewsItem("2/1");
        const QRect node = tree->tvwMenu()->visualItemRect(tree->nodeByKey("1/2"));
        // Clicks the centre of the node's rectangle on the viewport, so the choice goes through
        // the tree's own mouse handling and not through chooseNode.
        QTest::mouseClick(tree->tvwMenu()->viewport(), Qt::LeftButton, {}, node.center());
        tree->close();
        // Lets events queued by closing the tree run while the download is still pending, before a
        // node is shown with no tree.
        QTest::qWait(10);
        reader.ShowNewsItem("1/1");
    });
    reader.DownloadNews();
    // The closed tree is deleted only here, and its position was saved when it closed.
    deliverDeferredDeletes();
    EXPECT_FALSE(tree);
    EXPECT_EQ(reader.newsTree(), nullptr);
    EXPECT_EQ(reader.moNews().ChannelCount(), 2);
    EXPECT_FALSE(f.store().GetSetting("Settings", "frmMenuPos").isEmpty());
}

TEST(ReaderReentry, ClosingTheReaderDuringADownloadCancelsHidesAndDeletesLater)
{
    SlowDownload f;
    frmMain& reader = *f.reader;
    // Set inside the lambda, since closing must hide the reader at once while its deletion waits
    // for the download to unwind.
    bool hiddenAtOnce = false;
    duringNextFetch(reader, [&] {
        reader.close();
        hiddenAtOnce = !reader.isVisible();
    });
    reader.DownloadNews();
    EXPECT_TRUE(hiddenAtOnce);
    ASSERT_TRUE(f.reader) << "not deleted while its download was on the stack";
    const auto* second = f.reader->moNews().Channels().find(f.server.urlText("/rss10.xml"));
    ASSERT_TRUE(second);
    EXPECT_TRUE((*second)->Stale()) << "cancelled: the second feed keeps its earlier channel, not loaded again";
    // Both locations are still written, as the close saves settings before the cancelled download
    // returns.
    EXPECT_EQ(f.store().GetAllSettings("Locations").size(), 2) << "settings saved at close";
    deliverDeferredDeletes();
    EXPECT_FALSE(f.reader);
}

TEST(ReaderReentry, ClosingTheReaderWhileTheFailureMessageIsUp)
{
    SlowDownload f;
    frmMain& reader = *f.reader;
    // The first feed answers 404, so the download shows one failure message, and the reader is
    // closed from inside that message.
    testsupport::Response notFound;
    notFound.status = 404;
    f.server.route("/rss20.xml", notFound);
    f.messages.whileShown = [&](const auto&) { reader.close(); };
    reader.DownloadNews();
    EXPECT_EQ(f.messages.shown.size(), 1);
    // Still alive when the message returns, because its deletion is deferred.
    ASSERT_TRUE(f.reader);
    deliverDeferredDeletes();
    EXPECT_FALSE(f.reader);
}

TEST(ReaderReentry, ClosingTheReaderDuringItsStartUpAndOpeningItAgain)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml", FeedDelayMs)});
    ReaderLauncher launcher(f.services());

    QPointer<frmMain> first;
    // Fires 50 ms into showReader, while the start-up fetch of the slow feed is still pending;
    // closing then must clear the launcher's reader at once.
    QTimer::singleShot(50, [&] {
        first = launcher.reader();
        ASSERT_TRUE(first);
        first->close();
        EXPECT_EQ(launcher.reader(), nullptr);
    });
    // Does not return before the timer has fired, as the assertion after it needs first to be set.
    launcher.showReader();
    ASSERT_TRUE(first);
    deliverDeferredDeletes();
    EXPECT_FALSE(first);

    // The closed reader is gone, so the launcher makes a new one; a third call only brings that
    // one forward.
    frmMain* second = launcher.showReader();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(launcher.showReader(), second) << "an open reader is only brought forward";
}

TEST(ReaderReentry, ClosingTheBarDuringADownloadClosesTheReaderWhichSaves)
{
    ReaderFixture f;
    // The bar shares the fixture's browser and message fakes with the reader.
    NewsBarServices barServices;
    barServices.desktop.browser = &f.browser;
    barServices.desktop.messages = &f.messages;
    frmdesktop bar(barServices);
    bar.show();
    ReaderLauncher launcher(f.services());
    // The bar's request for the feeds window opens the reader through the launcher.
    QObject::connect(&bar, &frmdesktop::myNewsFeedsRequested, &launcher, &ReaderLauncher::showReader);

    // Both feeds are slow, so the bar closes during the reader's start-up download.
    f.storeLocations({f.serveFixture("rss20.xml", FeedDelayMs), f.serveFixture("rss10.xml", FeedDelayMs)});

    int ended = 0;
    QObject::connect(&bar, &frmdesktop::programEnded, [&] { ++ended; });
    QPointer<frmMain> reader;
    QPointer<frmMenu> tree;
    QTimer::singleShot(50, [&] {
        reader = launcher.reader();
        tree = reader->newsTree();
        bar.close();
    });
    // Runs showReader through the connection above and returns once that start-up has unwound.
    emit bar.myNewsFeedsRequested();

    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->isVisible());
    // Closing cancelled the download before the second feed was loaded.
    EXPECT_FALSE(reader->moNews().Channels().contains(f.server.urlText("/rss10.xml")));
    EXPECT_FALSE(f.store().GetSetting("Settings", "frmMainPos").isEmpty());
    EXPECT_FALSE(f.store().GetSetting("Settings", "frmMenuPos").isEmpty());
    deliverDeferredDeletes();
    EXPECT_FALSE(reader);
    EXPECT_FALSE(tree);
}

} // namespace
