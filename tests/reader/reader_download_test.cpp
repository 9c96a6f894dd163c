// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "model/GeneralDate.h"
#include "reader/DayFiles.h"
#include "reader/ReaderStatusBar.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace readertest;
using platform::desktop::MessageIcon;

namespace {

// Snapshot of the window taken inside each Progress handler. The defaulted operator== lets a whole
// list of snapshots be checked in one EXPECT_EQ. messagesShown counts the messages shown so far,
// so a row shows whether a failure was reported while the download was still running.
struct ProgressSeen {
    QString message;
    int value, maximum;
    bool barVisible, downloadEnabled, stopEnabled, timerActive;
    int messagesShown;
    bool operator==(const ProgressSeen&) const = default;
};


// Four locations, two of which fail. Progress fires once per location with the bar at 1..4 of 4.
// No message box appears during the loop, because every row has messagesShown 0. One Exclamation
// message then names both failures.
TEST(ReaderDownload, ProgressPerLocationAndTheFailuresInOneMessageAtTheEnd)
{
    ReaderFixture f;
    const QString good = f.serveFixture("rss20.xml");
    const QString missing = f.server.urlText("/missing.xml");  // 404
    const QString second = f.serveFixture("rss10.xml");
    // Like `missing`, this address is never served by the fixture, so it fails. Being last, it
    // shows that a failure with no Progress after it still reaches the final message.
    const QString lastMissing = f.server.urlText("/gone.xml");
    frmMain& reader = f.create();
    reader.LoadSettings();
    reader.show();
    // The locations go straight into the model after LoadSettings, with the address as both key
    // and value. The download therefore sees exactly these four, in this order.
    for (const QString& location : {good, missing, second, lastMissing})
        reader.moNews().Locations()->add(location, location);

    QList<ProgressSeen> seen;
    // Reading the widgets inside the handler records the state the user would see while that
    // location is announced. Reading them after DownloadNews would only give the final state.
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader, [&] {
        seen.append({reader.stbStatus()->message(), reader.pbrProgress()->value(), reader.pbrProgress()->maximum(),
                     reader.pbrProgress()->isVisible(), reader.toolbarButton("download")->isEnabled(),
                     reader.stopButton()->isEnabled(), reader.tmrRefresh()->isActive(),
                     int(f.messages.shown.size())});
    });
    // DownloadNews returns only when all four locations are done, and every check below relies on
    // that.
    reader.DownloadNews();

    // The timer is armed only by the end of the download.
    EXPECT_EQ(seen, (QList<ProgressSeen>{{good, 1, 4, true, false, true, false, 0},
                                          {missing, 2, 4, true, false, true, false, 0},
                                          {second, 3, 4, true, false, true, false, 0},
                                          {lastMissing, 4, 4, true, false, true, false, 0}}));
    // All failures are collected into one message box, not one box per failed location.
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_EQ(f.messages.shown.first().icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.messages.shown.first().title, reader.windowTitle());
    EXPECT_TRUE(f.messages.shown.first().text.contains(missing));
    EXPECT_TRUE(f.messages.shown.first().text.contains(lastMissing));

    // After the download the bar is hidden, Download is enabled again, Stop is disabled and the
    // refresh timer is running. Each of these is the opposite of what the rows in `seen` show
    // during the download.
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
    EXPECT_FALSE(reader.pbrProgress()->isVisible());
    EXPECT_TRUE(reader.toolbarButton("download")->isEnabled());
    EXPECT_FALSE(reader.stopButton()->isEnabled());
    EXPECT_TRUE(reader.tmrRefresh()->isActive());
    EXPECT_EQ(treeTexts(reader).size(), 0) << "the tree window is not loaded before Load";
    // Only the two served fixtures become channels; the failed locations add none.
    EXPECT_EQ(reader.moNews().ChannelCount(), 2);
}

// The bar is recorded during Progress, while it is visible. It must span the status panel's width
// and fit vertically inside the status bar.
TEST(ReaderDownload, ProgressBarLiesOverTheStatusPanel)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.create();
    reader.LoadSettings();
    reader.show();
    QRect placed;
    // The geometry is overwritten at each Progress, so the last one is the value checked.
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader,
                     [&] { placed = reader.pbrProgress()->geometry(); });
    reader.DownloadNews();
    const QRect panel = reader.stbStatus()->statusPanelRect();
    EXPECT_EQ(placed.left(), panel.left());
    EXPECT_EQ(placed.width(), panel.width());
    EXPECT_GE(placed.top(), reader.stbStatus()->y());
    EXPECT_LE(placed.bottom(), reader.stbStatus()->geometry().bottom());
}

// A hung server: Stop, or Escape, ends the download within a second, and
// the window still reports a finished download.
TEST(ReaderDownload, StopAndEscapeCancelAHungServerQuickly)
{
    // The two ways to cancel are the Stop button and Escape pressed on the window. Both go through
    // the same checks below.
    const std::function<void(frmMain&)> stops[] = {
        [](frmMain& reader) { reader.ButtonClick("stop"); },
        [](frmMain& reader) { QTest::keyClick(&reader, Qt::Key_Escape); },
    };
    for (const auto& stop : stops) {
        // Each pass builds a fresh fixture, so a cancel from the first pass cannot carry into the
        // second.
        ReaderFixture f;
        testsupport::Response hang;
        // The /hung.xml route answers with `hang` set, which the test's own comment treats as a
        // server that never answers.
        hang.hang = true;
        f.server.route("/hung.xml", hang);
        // Served with 2000 as its second argument, so this location is still on its way when the
        // stop comes, as the comment below relies on.
        const QString later = f.serveFixture("rss20.xml", 2000);
        f.storeLocations({f.server.urlText("/hung.xml"), later});
        frmMain& reader = f.create();
        reader.LoadSettings();
        reader.show();
        // The stop is handed to duringNextFetch, so it fires while the hung fetch is waiting, not
        // before DownloadNews starts.
        duringNextFetch(reader, [&] { stop(reader); }, 100);
        QElapsedTimer clock;
        clock.start();
        reader.DownloadNews();
        // The 1000 ms bound is below the 2000 given for `later`. The stop must therefore end the
        // wait without either server finishing.
        EXPECT_LT(clock.elapsed(), 1000);
        // Fetched ahead, still on its way at the stop: ended with it.
        EXPECT_FALSE(reader.moNews().Channels().contains(later)) << "the loop stops after the cancelled location";
        // A cancelled download still ends on the normal finish path: the same status text, and
        // Stop disabled.
        EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
        EXPECT_FALSE(reader.stopButton()->isEnabled());
    }
}

// Escape pressed with no download running must not be remembered. Otherwise the next DownloadNews
// would stop at once and load no channel.
TEST(ReaderDownload, EscapeWithoutADownloadDoesNothing)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    QTest::keyClick(&reader, Qt::Key_Escape);
    reader.DownloadNews();
    EXPECT_EQ(reader.moNews().ChannelCount(), 1) << "no stale cancel cut the next download short";
}

// Stop pressed while a Progress handler is still running (before the load
// it announces has begun) still stops the download.
TEST(ReaderDownload, StopDuringAProgressHandlerStillStops)
{
    ReaderFixture f;
    const QString slow = f.serveFixture("rss10.xml", 200);
    // The stop comes while `slow` (position 2) is announced, before this location has arrived.
    const QString last = f.serveFixture("rss20.xml", 1000);  // not here yet at the stop
    f.storeLocations({f.serveFixture("rss092.xml"), slow, last});
    frmMain& reader = f.create();
    reader.LoadSettings();
    reader.show();
    // The handler receives the position being announced; 2 is `slow`, the second stored location.
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader, [&](int position) {
        if (position == 2)
            reader.StopDownload();
    });
    reader.DownloadNews();
    EXPECT_FALSE(reader.moNews().Channels().contains(last));
    // A cancelled location and the ones after it are not reported as failures.
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

// The reader takes its time from the fixture's clock, so the test steps the clock by hand.
// tmrRefresh_Timer downloads only once the clock is past LastDownload plus the 60-minute refresh:
// exactly 60 minutes does nothing, and 60 minutes plus 1 second downloads.
TEST(ReaderDownload, RefreshRuleWithAnInjectedClock)
{
    ReaderFixture f;
    // A 5 ms timer interval lets the armed timer fire well inside the 2000 ms wait at the end.
    f.refreshInterval = std::chrono::milliseconds(5);
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();  // downloads at 10:00
    ASSERT_EQ(f.server.requestCount(), 1);
    ASSERT_EQ(reader.LastDownload(), f.clock);

    const QDateTime start = f.clock;
    // Starts true, so that if no Progress fired the EXPECT_FALSE below would fail rather than pass
    // unnoticed.
    bool timerOnDuringDownload = true;
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader,
                     [&] { timerOnDuringDownload = reader.tmrRefresh()->isActive(); });

    f.clock = start.addSecs(60 * 60);  // exactly 11:00: not yet past
    reader.tmrRefresh_Timer();
    EXPECT_EQ(f.server.requestCount(), 1);

    f.clock = start.addSecs(60 * 60 + 1);
    reader.tmrRefresh_Timer();
    EXPECT_EQ(f.server.requestCount(), 2);
    // The timer is off while the download runs and on again after it, as in the first test.
    EXPECT_FALSE(timerOnDuringDownload);
    EXPECT_TRUE(reader.tmrRefresh()->isActive());
    EXPECT_EQ(reader.LastDownload(), f.clock);
    // The title is "Headliner," then two spaces, "Updated " and the general-date text of the
    // injected clock.
    EXPECT_EQ(reader.windowTitle(), "Headliner,  Updated " + model::generalDateText(f.clock));

    // The armed timer itself starts the next download once it falls due.
    f.clock = f.clock.addSecs(60 * 60 + 1);
    // qWaitFor spins the event loop, so the real timer calls tmrRefresh_Timer itself. The clock is
    // already past due, so a third request follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.server.requestCount() == 3; }, 2000));
}

TEST(ReaderDownload, NewChannelsFailureIsReportedAndTheWindowUpdatedAllTheSame)
{
    ReaderFixture f;
    const QString first = f.serveFixture("rss20.xml");
    f.storeLocations({first});
    frmMain& reader = f.load();
    // Moving the clock 120 s lets the LastDownload check prove that ApplyLocations stamped a new
    // time.
    f.clock = f.clock.addSecs(120);
    reader.ApplyLocations({first, f.server.urlText("/missing.xml"), f.serveFixture("rss10.xml")});

    EXPECT_EQ(f.server.requestCount("/rss20.xml"), 1) << "a loaded channel is not fetched again";
    EXPECT_EQ(f.server.requestCount("/rss10.xml"), 1);
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_TRUE(f.messages.shown.first().text.contains("/missing.xml"));
    EXPECT_EQ(f.messages.shown.first().icon, MessageIcon::Exclamation);
    EXPECT_EQ(reader.LastDownload(), f.clock);
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
    // The filter keeps tree lines that don't begin with a space, which here are the two channel
    // titles.
    EXPECT_EQ(treeTexts(reader).filter(QRegularExpression("^[^ ]")),
              (QStringList{"Orchard Row Bulletin", "Kiln Street Pottery News"}));

    // A failure of the last location has no Progress after it: the
    // command's own message reports it.
    reader.ApplyLocations({first, f.server.urlText("/gone.xml")});
    // The second message comes from this second ApplyLocations alone.
    ASSERT_EQ(f.messages.shown.size(), 2);
    EXPECT_TRUE(f.messages.shown.last().text.contains("/gone.xml"));
}

// Refresh reads today's cache file if one exists. On a new day with no file it asks Yes/No: the
// fixture's default answer leads to no download, while Yes downloads and writes the day's file.
TEST(ReaderDownload, RefreshFromCacheAndItsQuestion)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    reader.ButtonClick("refresh");
    EXPECT_EQ(reader.stbStatus()->message(), "Loaded from cache");
    EXPECT_TRUE(f.messages.shown.isEmpty());

    f.clock = f.clock.addDays(1);  // a new day: no file yet
    reader.ButtonClick("refresh");
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_EQ(f.messages.shown.first().text,
              "Cannot refresh news from cache. Would you like to download latest news?");
    EXPECT_EQ(f.messages.shown.first().buttons, platform::desktop::MessageButtons::YesNo);
    EXPECT_EQ(f.server.requestCount(), 1) << "No downloads nothing";

    f.messages.answer = platform::desktop::MessageAnswer::Yes;
    reader.ButtonClick("refresh");
    EXPECT_EQ(f.server.requestCount(), 2);
    // The download on the new day writes that day's cache file.
    EXPECT_TRUE(QFile::exists(f.dayCache()));
}

TEST(ReaderDownload, SaveMenuWritesTheDayFileAndTheExport)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    // The file written at load is removed first, so finding it afterwards proves the "RSS" menu
    // entry wrote it.
    QFile::remove(f.dayCache());
    reader.ButtonMenuClick("RSS");
    EXPECT_TRUE(testsupport::readFile(f.dayCache()).contains("Orchard Row Bulletin"));

    reader.ButtonMenuClick("OCS");
    // "OCS" writes its export beside the program folder's day files, under the clock's date.
    const QByteArray ocs = testsupport::readFile(dayfiles::ocsPath(f.programFolder(), f.clock.date()));
    EXPECT_TRUE(ocs.contains("Headliner news"));
    EXPECT_TRUE(ocs.contains("Orchard Row Bulletin"));

    // Keys compare with case, and the button itself acts only through its menu.
    QFile::remove(f.dayCache());
    // Lowercase "rss" matches no key, and a plain click on "save" doesn't write either, so the
    // cache file stays absent.
    reader.ButtonMenuClick("rss");
    reader.ButtonClick("save");
    EXPECT_FALSE(QFile::exists(f.dayCache()));
}

} // namespace
