// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "newsbar/ExtractNews.h"
#include "platform/DataFolder.h"
#include "platform/UserDataFolder.h"
#include "reader/ReaderStatusBar.h"
#include "reader/TickerHeadlines.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

// Reads the file as UTF-8 and parses it with the bar's own parser. A parse failure is recorded
// without ending the test, and whatever was parsed is still returned.
TickerNews parsedTicker(const QString& path)
{
    TickerNews parsed;
    EXPECT_TRUE(ExtractNews(QString::fromUtf8(testsupport::readFile(path)), parsed)) << path.toStdString();
    return parsed;
}

TEST(OwnTickerFile, EveryTreeRebuildWritesTheNewestHeadlinesInTheBarsFormat)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml"), f.serveFixture("two_channels.xml")});
    frmMain& reader = f.load();
    // Without an injected folder check, the ticker file sits in the xml folder of the program
    // folder.
    ASSERT_EQ(reader.tickerFilePath(), f.programFolder() + "/xml/ticker.dat");

    // One of each channel first, then the second of each; the untitled-link
    // item keeps an empty link.
    const TickerNews parsed = parsedTicker(reader.tickerFilePath());
    ASSERT_GE(parsed.size(), 3);
    EXPECT_EQ(parsed[0], (TickerStory{"Cider press & barn dance on Friday", "http://orchard.example.com/news/cider-press"}));
    EXPECT_EQ(parsed[1], (TickerStory{"North lamp polished", "http://lighthouse.example.org/north/1"}));
    // Everything before the last entry is exactly newestHeadlines, so the file holds that list
    // followed by one empty story.
    EXPECT_EQ(parsed.mid(0, parsed.size() - 1), tickerheadlines::newestHeadlines(reader.moNews()));
    EXPECT_EQ(parsed.last(), TickerStory{});

    // A rebuild from fewer feeds replaces the file.
    reader.ApplyLocations({f.serveFixture("two_channels.xml")});
    reader.ButtonClick("download");
    EXPECT_EQ(parsedTicker(reader.tickerFilePath()).first().Headline, "North lamp polished");
}

// A channel numbered n whose items are titled "Cn item 1" up to "Cn item <items>", each with its
// own link.
QByteArray feedOfItems(int channel, int items)
{
    QByteArray feed = "<rss version=\"2.0\"><channel><title>Channel " + QByteArray::number(channel)
        + "</title><link>http://c.example/</link><description>d</description>";
    for (int i = 1; i <= items; ++i)
        feed += "<item><title>C" + QByteArray::number(channel) + " item " + QByteArray::number(i)
            + "</title><link>http://c.example/" + QByteArray::number(i) + "</link></item>";
    return feed + "</channel></rss>";
}

// Twelve channels of seven items each. Headlines are taken in turn: the first item of all twelve
// channels, then the second items, and so on, at most five per channel. Index 12 is C1 item 2.
// Index 49 = 4 × 12 + 1 falls in the fifth round on the second channel, C2 item 5, where InAll
// ends the list.
TEST(OwnTickerFile, FivePerChannelAndFiftyInAllEveryChannelInTurn)
{
    ReaderFixture f;
    QStringList locations;
    for (int c = 1; c <= 12; ++c) {
        f.server.serve("/c" + QString::number(c), feedOfItems(c, 7), "text/xml");
        locations.append(f.server.urlText("/c" + QString::number(c)));
    }
    f.storeLocations(locations);
    const TickerNews headlines = tickerheadlines::newestHeadlines(f.load().moNews());

    ASSERT_EQ(headlines.size(), tickerheadlines::InAll);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(headlines[c].Headline, QString("C%1 item 1").arg(c + 1));
    EXPECT_EQ(headlines[12].Headline, "C1 item 2");
    EXPECT_EQ(headlines[49].Headline, "C2 item 5");
    // Items six and seven never appear, since five per channel is the limit.
    for (const TickerStory& story : headlines)
        EXPECT_FALSE(story.Headline.endsWith("item 6") || story.Headline.endsWith("item 7"));
}

// The program folder cannot be written (decided by the injected check, as
// permission bits do not stop a test that runs as root).
struct ReadOnlyProgramFolder : ::testing::Test {
    // A check that always answers no makes the program folder count as unwritable, and the
    // per-user folder becomes the temporary one.
    void SetUp() override
    {
        platform::setFolderCheck([](const QString&) { return false; });
        platform::setUserDataFolder(userFolder.path());
    }
    void TearDown() override
    {
        // Both injections are reset so that later tests see the normal folders.
        platform::setFolderCheck({});
        platform::setUserDataFolder({});
    }
    QTemporaryDir userFolder;
};

TEST_F(ReadOnlyProgramFolder, DayFilesAndTickerGoPerUserAndAreReadBackFromThere)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    const QString perUserCache = userFolder.path() + "/xml/rss_031426.xml";
    EXPECT_EQ(reader.dayCachePath(), perUserCache);
    EXPECT_TRUE(QFile::exists(perUserCache));
    EXPECT_TRUE(QFile::exists(userFolder.path() + "/xml/ticker.dat"));
    EXPECT_EQ(reader.ocsExportPath(), userFolder.path() + "/xml/ocs_031426.xml");
    EXPECT_FALSE(QFile::exists(f.programFolder() + "/xml"));
    // The first window must be gone, deferred deletes included, before a second load.
    reader.close();
    deliverDeferredDeletes();

    // The next start reads the day cache it wrote instead of downloading.
    testsupport::Response failing;
    // The feed now fails with status 500, so its channel can only come from the day cache file
    // written above.
    failing.status = 500;
    f.server.route("/rss20.xml", failing);
    frmMain& again = f.load();
    EXPECT_EQ(again.stbStatus()->message(), "Loaded from cache");
    EXPECT_EQ(again.moNews().ChannelCount(), 1);
}

} // namespace
