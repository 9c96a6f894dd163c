// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "model/GeneralDate.h"
#include "platform/desktop/WindowPlacement.h"
#include "model/GeneralDate.h"
#include "support/TestFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace readertest;
using platform::SettingPairs;

namespace {

TEST(ReaderSettings, EveryKeyIsWrittenAtCloseAndReadBack)
{
    ReaderFixture f;
    QString placement;
    {
        frmMain& reader = f.create();
        reader.LoadSettings();
        reader.show();
        reader.setGeometry(120, 90, 500, 400);
        reader.setBrowserMode(1);
        reader.setGotoLink(true);
        reader.setRefreshNewsMin(5);
        reader.setLastDownload(QDateTime(QDate(2026, 3, 13), QTime(22, 15, 30)));
        reader.moNews().Locations()->add("http://a.example/rss", "http://a.example/rss");
        // The placement text is taken while the window is still shown, and must match what the
        // close writes.
        placement = platform::desktop::placementText(platform::desktop::outerTwips(&reader));
        reader.close();
    }
    EXPECT_EQ(f.store().GetSetting("Settings", "frmMainPos"), placement);
    const SettingPairs settings = f.store().GetAllSettings("Settings");
    QStringList keys;
    for (const auto& pair : settings)
        keys.append(pair.first);
    // Only these five keys are written under Settings, in this order.
    EXPECT_EQ(keys, (QStringList{"BrowserMode", "GotoLink", "RefreshNewsMin", "LastDownload", "frmMainPos"}));
    // The boolean is written as "True".
    EXPECT_EQ(f.store().GetSetting("Settings", "GotoLink"), "True");
    // Locations are keyed by their position, counting from "1".
    EXPECT_EQ(f.store().GetAllSettings("Locations"), (SettingPairs{{"1", "http://a.example/rss"}}));
    // The first reader is deleted before a second one reads the same store.
    deliverDeferredDeletes();

    frmMain& again = f.create();
    again.LoadSettings();
    // Placed again where it was, frame and all, however late the frame is known.
    again.show();
    // A short wait before the window's geometry is compared.
    QTest::qWait(20);
    EXPECT_EQ(again.BrowserMode(), 1);
    EXPECT_TRUE(again.GotoLink());
    EXPECT_EQ(again.RefreshNewsMin(), 5);
    EXPECT_EQ(again.LastDownload(), QDateTime(QDate(2026, 3, 13), QTime(22, 15, 30)));
    EXPECT_EQ(again.geometry(), QRect(120, 90, 500, 400));
    EXPECT_EQ(again.moNews().Locations()->count(), 1);
}

// Twelve distinct locations plus a repeat at index 5 that differs only in case; loading keeps the
// first spelling and drops the repeat.
TEST(ReaderSettings, TwelveLocationsKeepTheirOrderAndARepeatIsDropped)
{
    ReaderFixture f;
    QStringList stored;
    for (int i = 1; i <= 12; ++i)
        stored.append(QStringLiteral("http://feeds.example/%1.xml").arg(i));
    stored.insert(5, "HTTP://FEEDS.EXAMPLE/2.XML");  // the same as the second, in capitals
    f.storeLocations(stored);

    frmMain& reader = f.create();
    reader.LoadSettings();
    // Takes the repeat out of the expected list, so the held list must equal the twelve in their
    // stored order.
    stored.removeAt(5);
    QStringList held;
    for (const QString& location : *reader.moNews().Locations())
        held.append(location);
    EXPECT_EQ(held, stored);

    reader.close();
    const SettingPairs written = f.store().GetAllSettings("Locations");
    ASSERT_EQ(written.size(), 12);
    // Renumbered from "1" after the drop, so the tenth pair sits at index 9 with key "10".
    EXPECT_EQ(written.at(9), (platform::SettingPair{"10", "http://feeds.example/10.xml"}));
    // The lowercase form stored first is the one kept.
    EXPECT_EQ(written.at(1).second, "http://feeds.example/2.xml");
}

TEST(ReaderSettings, StoredTextsThatDoNotConvert)
{
    // Each case stores one bad value for one key and checks what the loaded reader falls back to.
    const struct {
        QString key, value;
        std::function<void(frmMain&)> check;
    } cases[] = {
        {"frmMainPos", "1500,1500,7500", [](frmMain& r) {
             EXPECT_EQ(r.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
         }},
        {"frmMainPos", "1500,x,7500,6000", [](frmMain& r) {
             EXPECT_EQ(r.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
         }},
        {"frmMainPos", "inf,nan,7500,6000", [](frmMain& r) {
             EXPECT_EQ(r.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
         }},
        {"BrowserMode", "built-in", [](frmMain& r) { EXPECT_EQ(r.BrowserMode(), 0); }},
        {"GotoLink", "maybe", [](frmMain& r) { EXPECT_FALSE(r.GotoLink()); }},
        {"GotoLink", "true", [](frmMain& r) { EXPECT_TRUE(r.GotoLink()); }},
        {"RefreshNewsMin", "often", [](frmMain& r) { EXPECT_EQ(r.RefreshNewsMin(), 0); }},
        {"RefreshNewsMin", "99999999999", [](frmMain& r) { EXPECT_EQ(r.RefreshNewsMin(), 0); }},
        {"LastDownload", "not a date", [](frmMain& r) { EXPECT_EQ(r.LastDownload(), model::zeroDate()); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.key + "=" + each.value).toStdString());
        // A fresh fixture per case, so no value from an earlier case is read.
        ReaderFixture f;
        f.store().SaveSetting("Settings", each.key, each.value);
        frmMain& reader = f.create();
        reader.LoadSettings();
        each.check(reader);
    }
}

TEST(ReaderSettings, ZeroMinutesNeverArmsTheTimer)
{
    ReaderFixture f;
    f.store().SaveSetting("Settings", "RefreshNewsMin", "0");
    frmMain& reader = f.load();
    // Neither a download's end nor a refresh arms the timer when the interval is zero minutes.
    reader.ButtonClick("download");
    reader.ButtonClick("refresh");
    EXPECT_FALSE(reader.tmrRefresh()->isActive());
}

TEST(ReaderSettings, LastDownloadThatIsNotADateMakesTheFirstTickDownload)
{
    ReaderFixture f;
    // A short interval so the first tick comes well inside the wait below.
    f.refreshInterval = std::chrono::milliseconds(10);
    const QString feed = f.serveFixture("rss20.xml");
    // Today's day file exists, so the start-up downloads nothing.
    f.storeLocations({feed});
    // The first start downloads and writes the day file, and its close saves a real download time.
    f.load().close();
    deliverDeferredDeletes();
    // Overwrites that saved time with a text that does not parse.
    f.store().SaveSetting("Settings", "LastDownload", "yesterday-ish");
    const int before = f.server.requestCount();

    frmMain& reader = f.load();
    // The second start loads today's day file and fetches nothing.
    EXPECT_EQ(f.server.requestCount(), before);
    ASSERT_TRUE(reader.tmrRefresh()->isActive());
    // The first tick downloads, because the unparsable time leaves the refresh due.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.server.requestCount() > before; }, 2000));
}

TEST(ReaderSettings, CorruptStoreIsKeptAsBadAndDefaultsApply)
{
    ReaderFixture f;
    // A settings file cut off in the middle of its JSON.
    testsupport::writeFile(f.folder.path(), "config/Headliner/settings.json", "{\"Settings\": [[\"Brow");
    frmMain& reader = f.load();
    // The default interval applies when the store cannot be read.
    EXPECT_EQ(reader.RefreshNewsMin(), 60);
    reader.close();
    // The unreadable bytes are kept unchanged beside the settings file, and the close writes a new
    // store holding the defaults.
    EXPECT_EQ(testsupport::readFile(f.settingsFile() + ".bad"), "{\"Settings\": [[\"Brow");
    EXPECT_EQ(f.store().GetSetting("Settings", "RefreshNewsMin"), "60");
}

TEST(ReaderSettings, MaximisedWindowStoresItsNormalPlacement)
{
    ReaderFixture f;
    frmMain& reader = f.create();
    reader.show();
    reader.setGeometry(60, 45, 600, 400);
    // Taken before maximising, so it is the normal placement that must be stored.
    const QString normal = platform::desktop::placementText(platform::desktop::outerTwips(&reader));
    reader.showMaximized();
    QTest::qWait(20);
    // Guards the test: if maximising changed nothing, the stored placement would prove nothing.
    ASSERT_NE(reader.geometry(), QRect(60, 45, 600, 400));
    reader.close();
    EXPECT_EQ(f.store().GetSetting("Settings", "frmMainPos"), normal);
}

} // namespace
