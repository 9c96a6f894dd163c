// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Downloads that lose nothing: failing and stopped feeds keep their news,
// failures are told once, and what the user does during a download (edits,
// Refresh, clicks in the tree) is neither lost nor mixed up.
#include "ReaderTestSupport.h"

#include "reader/ReaderStatusBar.h"
#include "support/TestFiles.h"
#include "windows/frmMenu.h"
#include "windows/frmSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

// Runs `action` once, from inside the download's wait, at the Progress of
// the location at `position`.
void atProgress(frmMain& reader, int position, std::function<void()> action, int afterMs = 20)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader,
                                   [=, &reader](int at) {
                                       if (at != position)
                                           return;
                                       QObject::disconnect(*connection);
                                       QTimer::singleShot(afterMs, &reader, action);
                                   });
}

QStringList channelNodes(frmMain& reader)
{
    return treeTexts(reader).filter(QRegularExpression("^\\S"));
}

QStringList heldLocations(frmMain& reader)
{
    QStringList held;
    for (const QString& location : *reader.moNews().Locations())
        held.append(location);
    return held;
}

// Channel titles in the day file, in order.
QStringList dayFileTitles(const ReaderFixture& f)
{
    model::clsNews news;
    news.LoadFromCache(f.dayCache());
    QStringList titles;
    for (const auto& channel : news.Channels())
        titles.append(channel->Title());
    return titles;
}

testsupport::Response status(int code)
{
    testsupport::Response response;
    response.status = code;
    return response;
}

testsupport::Response hanging()
{
    testsupport::Response response;
    response.hang = true;
    return response;
}

// Four feeds, all downloaded once at start-up: A, H, C, D.
struct FourFeeds : ReaderFixture {
    FourFeeds()
    {
        a = serveFixture("rss20.xml");
        h = serveFixture("rss10.xml");
        c = serveFixture("rss092.xml");
        d = serveFixture("rss091.xml");
        storeLocations({a, h, c, d});
        load();
        titles = channelNodes(*reader);
    }
    QString a, h, c, d;
    QStringList titles;
};

TEST(ReaderKeepsNews, StopLeavesTheUnreachedFeedsTheirNewsInTheTreeAndTheDayFile)
{
    FourFeeds f;
    ASSERT_EQ(f.titles.size(), 4);
    frmMain& reader = *f.reader;
    f.server.route("/rss10.xml", hanging());
    f.server.route("/rss092.xml", hanging());
    QStringList savedDuringTheDownload;
    atProgress(reader, 2, [&] {
        reader.ButtonMenuClick("RSS");
        savedDuringTheDownload = dayFileTitles(f);
        reader.ButtonClick("stop");
    }, 100);
    reader.DownloadNews();
    EXPECT_EQ(savedDuringTheDownload, f.titles) << "no half-downloaded news over the day file";

    EXPECT_EQ(channelNodes(reader), f.titles);
    QTreeWidget* view = reader.newsTree()->tvwMenu();
    const QString stopped = QStringLiteral("Not downloaded: the download was stopped first.");
    // A was read before the stop and D had arrived by then: both afresh.
    for (int node : {0, 3})
        EXPECT_FALSE(view->topLevelItem(node)->toolTip(0).contains(stopped)) << "node " << node << " was read afresh";
    for (int node : {1, 2})
        EXPECT_TRUE(view->topLevelItem(node)->toolTip(0).contains(stopped)) << "node " << node << " is an earlier copy";
    EXPECT_EQ(dayFileTitles(f), f.titles);
    EXPECT_TRUE(f.messages.shown.isEmpty()) << "a stopped feed reports nothing: "
                                            << f.messages.texts().join('\n').toStdString();
    reader.close();
    deliverDeferredDeletes();

    // A restart the same day reads the whole day file and downloads nothing.
    const int requests = f.server.requestCount();
    frmMain& again = f.load();
    EXPECT_EQ(channelNodes(again), f.titles);
    EXPECT_EQ(f.server.requestCount(), requests);
}

TEST(ReaderKeepsNews, AFailingFeedKeepsItsNewsMarkedStaleWithItsError)
{
    FourFeeds f;
    frmMain& reader = *f.reader;
    f.server.route("/rss092.xml", status(503));
    reader.DownloadNews();

    EXPECT_EQ(channelNodes(reader), f.titles);
    QTreeWidgetItem* stale = reader.newsTree()->tvwMenu()->topLevelItem(2);
    EXPECT_TRUE(stale->toolTip(0).contains(f.c)) << stale->toolTip(0).toStdString();
    EXPECT_NE(stale->foreground(0), reader.newsTree()->tvwMenu()->topLevelItem(0)->foreground(0));
    EXPECT_EQ(stale->childCount(), 3) << "its items stay";
    EXPECT_EQ(dayFileTitles(f), f.titles);
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_TRUE(f.messages.shown.first().text.contains(f.c));
}

// The failures of one download come in one box at its end, each location
// with its error; the refresh timer's download shows none.
TEST(ReaderKeepsNews, FailuresAreToldOnceAfterTheDownloadAndNeverToTheTimer)
{
    ReaderFixture f;
    const QString good = f.serveFixture("rss20.xml");
    const QString missing = f.server.urlText("/missing.xml");
    const QString gone = f.server.urlText("/gone.xml");
    f.storeLocations({missing, good, gone});
    frmMain& reader = f.create();
    reader.LoadSettings();
    reader.show();
    QString statusWhenShown;
    f.messages.whileShown = [&](const auto&) { statusWhenShown = reader.stbStatus()->message(); };
    reader.DownloadNews();

    ASSERT_EQ(f.messages.shown.size(), 1);
    const QString text = f.messages.shown.first().text;
    EXPECT_TRUE(text.contains(missing) && text.contains(gone)) << text.toStdString();
    EXPECT_TRUE(text.contains("404")) << text.toStdString();
    EXPECT_EQ(f.messages.shown.first().icon, platform::desktop::MessageIcon::Exclamation);
    EXPECT_EQ(statusWhenShown, "Downloaded news") << "shown after the download has ended";
    EXPECT_TRUE(reader.stbStatus()->status().endsWith(", 2 feeds failed")) << reader.stbStatus()->status().toStdString();

    f.clock = f.clock.addDays(1);
    reader.tmrRefresh_Timer();
    EXPECT_EQ(f.messages.shown.size(), 1) << "unattended refresh never waits for a click";
    EXPECT_TRUE(reader.stbStatus()->status().endsWith(", 2 feeds failed")) << reader.stbStatus()->status().toStdString();
    EXPECT_EQ(f.server.requestCount("/rss20.xml"), 2);
    reader.ShowNewsItem("1/1");  // reading a story recounts the new ones, failures stay told
    EXPECT_TRUE(reader.stbStatus()->status().endsWith(", 2 feeds failed")) << reader.stbStatus()->status().toStdString();

    f.server.serve("/missing.xml", testsupport::readFile(testsupport::fixture("feeds/rss10.xml")));
    f.server.serve("/gone.xml", testsupport::readFile(testsupport::fixture("feeds/rss092.xml")));
    reader.DownloadNews();
    EXPECT_FALSE(reader.stbStatus()->status().contains("failed")) << reader.stbStatus()->status().toStdString();
}

// Feeds A, B (404), C confirmed, then B deleted and D and E added: every
// channel has a node of its own.
TEST(ReaderKeepsNews, NewFeedsAfterAFailedOneAllReachTheTree)
{
    ReaderFixture f;
    frmMain& reader = f.load();
    const QString a = f.serveFixture("rss20.xml");
    const QString b = f.server.urlText("/missing.xml");
    const QString c = f.serveFixture("rss10.xml");
    reader.ApplyLocations({a, b, c});
    ASSERT_EQ(channelNodes(reader), (QStringList{"Orchard Row Bulletin", "Kiln Street Pottery News"}));

    reader.ApplyLocations({a, c, f.serveFixture("rss092.xml"), f.serveFixture("rss091.xml")});
    EXPECT_EQ(channelNodes(reader).size(), 4) << channelNodes(reader).join(", ").toStdString();
    EXPECT_TRUE(channelNodes(reader).contains("Harbour Lantern Weekly"));
}

// Edits confirmed while a download runs wait for its end: the running loop
// is not disturbed, removed feeds go, added ones are fetched right after.
TEST(ReaderKeepsNews, FeedEditsDuringADownloadApplyWhenItEnds)
{
    ReaderFixture f;
    const QString a = f.serveFixture("rss20.xml");
    const QString b = f.serveFixture("rss10.xml", 200);
    f.storeLocations({a, b});
    frmMain& reader = f.load();
    const QString d = f.serveFixture("rss092.xml");
    QString said;
    atProgress(reader, 1, [&] {
        reader.ApplyLocations({a, d});
        said = reader.stbStatus()->message();
        EXPECT_EQ(heldLocations(reader), (QStringList{a, b})) << "the list stands until the download ends";
    });
    reader.DownloadNews();

    EXPECT_TRUE(said.contains("download ends")) << said.toStdString();
    EXPECT_EQ(heldLocations(reader), (QStringList{a, d}));
    EXPECT_EQ(f.server.requestCount("/rss10.xml"), 2) << "loaded once by each download, not twice by one";
    EXPECT_EQ(f.server.requestCount("/rss092.xml"), 1);
    EXPECT_EQ(channelNodes(reader), (QStringList{"Orchard Row Bulletin", "Harbour Lantern Weekly"}));
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
    EXPECT_FALSE(reader.moNews().Busy());

    // Kept edits are not lost when the reader closes first.
    f.serveFixture("rss092.xml", 200);
    atProgress(reader, 2, [&] {
        reader.ApplyLocations({d});
        reader.close();
    });
    reader.DownloadNews();
    EXPECT_EQ(f.store().GetAllSettings("Locations"), (platform::SettingPairs{{"1", d}}));
}

// A node names what it shows, even while a download rebuilds the news.
TEST(ReaderKeepsNews, TheTreeShowsWhatItWasFilledFromDuringADownload)
{
    ReaderFixture f;
    const QString first = f.serveFixture("rss20.xml");
    f.storeLocations({first, f.serveFixture("rss10.xml", 200)});
    frmMain& reader = f.load();
    reader.setBrowserMode(1);
    reader.setGotoLink(true);
    // The first feed now says something else.
    f.server.serve("/rss20.xml", testsupport::readFile(testsupport::fixture("feeds/rss092.xml")));
    atProgress(reader, 2, [&] {
        QTreeWidget* view = reader.newsTree()->tvwMenu();
        reader.newsTree()->chooseNode(view->topLevelItem(0)->child(0));
    });
    reader.DownloadNews();
    ASSERT_EQ(f.browser.opened.size(), 1);
    EXPECT_EQ(f.browser.opened.first().toString(), "http://orchard.example.com/news/cider-press");
}

TEST(ReaderKeepsNews, RefreshDuringADownloadSaysSoAndAsksNothing)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml", 200)});
    frmMain& reader = f.load();
    f.clock = f.clock.addDays(1);  // no day file to refresh from
    f.messages.answer = platform::desktop::MessageAnswer::Yes;
    QString said;
    atProgress(reader, 1, [&] {
        reader.ButtonClick("refresh");
        said = reader.stbStatus()->message();
    });
    reader.DownloadNews();
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(said.contains("download")) << said.toStdString();
    EXPECT_EQ(f.server.requestCount(), 2);
}

// The first download of a day fills the empty tree channel by channel, in
// list order, adding to it rather than filling it anew each time.
TEST(ReaderKeepsNews, AnEmptyTreeFillsAsChannelsArrive)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml"), f.serveFixture("rss10.xml", 100),
                      f.serveFixture("rss092.xml", 100)});
    frmMain& reader = f.create();
    QList<QStringList> seen;
    QList<QTreeWidgetItem*> firstNodes;
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader, [&] {
        seen.append(channelNodes(reader));
        QTreeWidget* view = reader.newsTree() ? reader.newsTree()->tvwMenu() : nullptr;
        firstNodes.append(view ? view->topLevelItem(0) : nullptr);
    });
    reader.Load();
    EXPECT_EQ(seen, (QList<QStringList>{{}, {"Orchard Row Bulletin"},
                                        {"Orchard Row Bulletin", "Kiln Street Pottery News"}}));
    ASSERT_EQ(firstNodes.size(), 3);
    EXPECT_EQ(firstNodes[1], firstNodes[2]) << "the node shown stays";
    EXPECT_EQ(channelNodes(reader).size(), 3);
}

// "Add Feeds" applies what the user added and removed in it to the list as
// it stands, and goes with the reader.
TEST(ReaderKeepsNews, AddFeedsChangesOnlyWhatTheUserChangedInIt)
{
    ReaderFixture f;
    const QString first = f.serveFixture("rss20.xml");
    f.storeLocations({first});
    frmMain& reader = f.load();
    frmSettings& shared = sharedSettingsDialog();
    shared.ShowModeless();
    ASSERT_EQ(shared.listedLocations(), QStringList{first});
    const QString second = f.serveFixture("rss10.xml");
    shared.cmdNew()->click();
    shared.txtUrl()->setText(second);
    shared.cmdSave()->click();

    // Meanwhile the reader's own Feeds dialog adds a feed.
    const QString third = f.serveFixture("rss092.xml");
    reader.ApplyLocations({first, third});
    shared.cmdOK()->click();
    EXPECT_EQ(heldLocations(reader), (QStringList{first, third, second}));
    EXPECT_EQ(channelNodes(reader).size(), 3);

    shared.ShowModeless();
    reader.close();
    EXPECT_FALSE(shared.isVisible()) << "its OK would have no reader to go to";
}

} // namespace

namespace {

// A feed cut short by Stop did not fail: the download that adds new feeds
// reports nothing for it.
TEST(ReaderKeepsNews, AStoppedFeedReportsNothing)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    f.server.route("/hung.xml", hanging());
    atProgress(reader, 2, [&] { reader.StopDownload(); }, 100);
    reader.ApplyLocations({f.server.urlText("/rss20.xml"), f.server.urlText("/hung.xml")});
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.texts().join('\n').toStdString();
    EXPECT_FALSE(reader.stbStatus()->status().contains("failed")) << reader.stbStatus()->status().toStdString();
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
}

} // namespace
