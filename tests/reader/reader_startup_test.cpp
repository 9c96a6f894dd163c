// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "model/GeneralDate.h"
#include "platform/desktop/Twips.h"
#include "reader/ReaderStatusBar.h"
#include "reader/ReaderToolbar.h"
#include "support/TestFiles.h"
#include "windows/frmMenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;
using platform::desktop::PointerShape;

namespace {

TEST(ReaderStartup, EmptyStoreOpensCentredWithDefaultsAndAnEmptyDownload)
{
    ReaderFixture f;
    frmMain& reader = f.load();

    EXPECT_TRUE(reader.isVisible());
    // The default size when no position is stored.
    EXPECT_EQ(reader.size(), QSize(643, 459));
    EXPECT_EQ(reader.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(reader.BrowserMode(), 0);
    EXPECT_FALSE(reader.GotoLink());
    EXPECT_EQ(reader.RefreshNewsMin(), 60);

    // No locations and no day file: the download loads nothing, and still
    // reports a finished download and writes the (empty) day file.
    EXPECT_EQ(f.server.requestCount(), 0);
    // The empty download still counts as finished, so its time is the fixture clock.
    EXPECT_EQ(reader.LastDownload(), f.clock);
    EXPECT_EQ(reader.windowTitle(), "Headliner,  Updated " + model::generalDateText(f.clock));
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
    EXPECT_TRUE(QFile::exists(f.dayCache()));
    // Day files are named by month, day and two-digit year, as the midnight test shows with 031426
    // and 031526, so the fixture clock starts on 14 March 2026.
    EXPECT_TRUE(f.dayCache().endsWith("/xml/rss_031426.xml"));
    ASSERT_TRUE(reader.newsTree());
    EXPECT_TRUE(reader.newsTree()->isVisible());
    EXPECT_EQ(reader.newsTree()->tvwMenu()->topLevelItemCount(), 0);
    EXPECT_TRUE(reader.tmrRefresh()->isActive());
    // The pointer shapes recorded, in order, over the start-up download.
    EXPECT_EQ(f.pointer.shapes, (QList<PointerShape>{PointerShape::Hourglass, PointerShape::ArrowHourglass,
                                                     PointerShape::Default, PointerShape::Default}));
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

TEST(ReaderStartup, SecondStartTheSameDayLoadsTheDayFileWithoutDownloading)
{
    ReaderFixture f;
    // With a home address set, the title loaded from cache shows it.
    f.homeUrl = "http://headliner.example.org/";
    f.storeLocations({f.serveFixture("rss20.xml"), f.serveFixture("rss092.xml")});
    f.load().close();
    // The first start fetches both feeds once; after the close and the deferred deletes no reader
    // is left.
    ASSERT_EQ(f.server.requestCount(), 2);
    deliverDeferredDeletes();
    ASSERT_FALSE(f.reader);

    frmMain& again = f.load();
    EXPECT_EQ(f.server.requestCount(), 2);
    EXPECT_EQ(again.stbStatus()->message(), "Loaded from cache");
    // A load from cache gives a different title from the one a download gives.
    EXPECT_EQ(again.windowTitle(), "Headliner - http://headliner.example.org/");
    EXPECT_EQ(again.moNews().ChannelCount(), 2);
    EXPECT_EQ(treeTexts(again).first(), "Orchard Row Bulletin");
}

TEST(ReaderStartup, FirstCaptionWithoutAHomeAddressAndToolsOpensTheAboutPage)
{
    ReaderFixture f;
    frmMain& reader = f.create();
    EXPECT_EQ(reader.windowTitle(), "Headliner");
    reader.ButtonClick("ftools");
    ASSERT_EQ(f.browser.opened.size(), 1);
    // With no home address, Tools opens the about page in the program folder; with one, as in the
    // second fixture, it opens that address.
    EXPECT_EQ(f.browser.opened.first(), QUrl::fromLocalFile(f.programFolder() + "/templates/about.htm"));

    ReaderFixture g;
    g.homeUrl = "http://headliner.example.org/";
    g.create().ButtonClick("ftools");
    ASSERT_EQ(g.browser.opened.size(), 1);
    EXPECT_EQ(g.browser.opened.first(), QUrl("http://headliner.example.org/"));
}

TEST(ReaderStartup, ToolbarButtonsInOrderWithTheirTextsAndTheSaveMenu)
{
    ReaderFixture f;
    frmMain& reader = f.create();
    reader.LoadSettings();
    const QList<QStringList> expected = {
        {"news", "News", "View channels and news tree (F9)", "F9"},
        {"refresh", "Refresh", "Refresh from cache (Ctrl+R)", "Ctrl+R"},
        {"download", "Download", "Download from sources (F5)", "F5"},
        {"stop", "Stop", "Stop downloading or browsing (Esc)", ""},  // the reader's own Escape
        {"save", "Save", "Save news as...", ""},
        {"settings", "Feeds", "View and change settings (Ctrl+,)", "Ctrl+,"},
        {"feeds", "Fav Feeds", "", ""},
        {"ftools", "Tools", "", ""},
        {"search", "Search", "", ""},
    };
    QList<QStringList> actual;
    for (QAction* action : reader.tbrMenu()->actions())
        actual.append({action->objectName(), action->text(), action->toolTip() == action->text() ? "" : action->toolTip(),
                       action->shortcut().toString()});
    EXPECT_EQ(actual, expected);
    for (QAction* action : reader.tbrMenu()->actions())
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();

    QStringList entries;
    for (QAction* entry : reader.toolbarButton("save")->menu()->actions())
        entries.append(entry->objectName() + "=" + entry->text());
    // The save button's menu offers the two export formats, by object name and text.
    EXPECT_EQ(entries, (QStringList{"OCS=Open Syndication", "RSS=RSS 1.0"}));
    EXPECT_TRUE(reader.toolbarButton("download")->isEnabled());
    // Stop is disabled while nothing is running.
    EXPECT_FALSE(reader.stopButton()->isEnabled());
}

TEST(ReaderStartup, ClickingTheSaveButtonItselfOpensItsMenu)
{
    ReaderFixture f;
    frmMain& reader = f.create();
    reader.LoadSettings();
    reader.show();
    QAction* save = reader.toolbarButton("save");
    QWidget* button = reader.tbrMenu()->widgetForAction(save);
    ASSERT_NE(button, nullptr);
    QWidget* popup = nullptr;
    // Runs once the popup's own event loop is running, recording the active popup and closing it
    // so the click returns.
    QTimer::singleShot(0, &reader, [&popup] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    // Near its left edge, well away from the arrow.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    EXPECT_EQ(popup, save->menu());
}

TEST(ReaderStartup, LayoutFillsTheSpaceBetweenToolbarAndStatusBarWithTheBrowser)
{
    ReaderFixture f;
    frmMain& reader = f.create();
    reader.show();
    // RunLayout places a child named "ie" between the toolbar and the status bar.
    auto* ie = new QWidget(&reader);
    ie->setObjectName("ie");
    reader.resize(700, 500);
    reader.RunLayout();
    EXPECT_EQ(reader.tbrMenu()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(reader.stbStatus()->geometry().bottom(), 499);
    // The full 700 width, from the toolbar's bottom to the status bar's top.
    EXPECT_EQ(ie->geometry(), QRect(0, reader.tbrMenu()->height(), 700,
                                    500 - reader.tbrMenu()->height() - reader.stbStatus()->height()));

    // In external mode the browser stays where it was.
    reader.setBrowserMode(1);
    reader.resize(800, 600);
    // The browser keeps its earlier width of 700 while the status bar follows the new width of
    // 800.
    EXPECT_EQ(ie->width(), 700);
    EXPECT_EQ(reader.stbStatus()->width(), 800);
}

TEST(ReaderStartup, DayFilesFollowTheClockAcrossMidnight)
{
    ReaderFixture f;
    // One second before midnight, so start-up writes the day file for 14 March.
    f.clock = QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59));
    frmMain& reader = f.load();
    EXPECT_TRUE(QFile::exists(f.programFolder() + "/xml/rss_031426.xml"));
    // Two seconds later it is 15 March, so the RSS export writes the new day's file and the OCS
    // path names the new day too.
    f.clock = f.clock.addSecs(2);
    reader.ButtonMenuClick("RSS");
    EXPECT_TRUE(QFile::exists(f.programFolder() + "/xml/rss_031526.xml"));
    EXPECT_EQ(reader.ocsExportPath(), f.programFolder() + "/xml/ocs_031526.xml");
}

TEST(ReaderStartup, ClosingSavesAndUnloadsTheTreeWindowToo)
{
    ReaderFixture f;
    frmMain& reader = f.load();
    QPointer<frmMenu> tree = reader.newsTree();
    reader.close();
    EXPECT_FALSE(reader.isVisible());
    // Closing saves the tree window's position and the reader's, and the deferred deletes remove
    // both windows.
    EXPECT_FALSE(f.store().GetSetting("Settings", "frmMenuPos").isEmpty());
    EXPECT_FALSE(f.store().GetSetting("Settings", "frmMainPos").isEmpty());
    deliverDeferredDeletes();
    EXPECT_FALSE(tree);
    EXPECT_FALSE(f.reader);
}

} // namespace
