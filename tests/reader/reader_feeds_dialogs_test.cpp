// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's exchange with the settings dialog (modal, by "Feeds", and the
// shared modeless one, by "Add Feeds" and the suggested feeds) and its
// "Fav Feeds" and "Search" windows.

#include "ReaderTestSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/desktop/FileChooser.h"
#include "reader/ReaderLauncher.h"
#include "reader/ReaderStatusBar.h"
#include "support/TestFiles.h"
#include "support/ToolTipText.h"
#include "windows/FeedRows.h"
#include "windows/FrmOurFeeds.h"
#include "windows/frmSearch.h"
#include "windows/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace readertest;

namespace {

// Copies the model's locations in iteration order, so they can be compared with a QStringList.
QStringList heldLocations(frmMain& reader)
{
    QStringList held;
    for (const QString& location : *reader.moNews().Locations())
        held.append(location);
    return held;
}

// Acts in the modal settings dialog as soon as it is up, as the user would.
void whenSettingsOpen(frmMain& reader, std::function<void(frmSettings&)> act)
{
    // A zero-delay single shot runs once the modal dialog's own event loop is spinning. It must
    // therefore be scheduled before the click that opens the dialog. A failing ASSERT inside it
    // returns only from this lambda.
    QTimer::singleShot(0, &reader, [&reader, act = std::move(act)] {
        // The modal dialog is found as a child of the reader.
        frmSettings* dialog = reader.findChild<frmSettings*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        act(*dialog);
    });
}

// Saves `location` as a new row of the dialog's list.
void addLocation(frmSettings& dialog, const QString& location)
{
    // New, then the address, then Save; the tests read the result back through listedLocations.
    dialog.cmdNew()->click();
    dialog.txtUrl()->setText(location);
    dialog.cmdSave()->click();
}

class ReaderFeedsTest : public ::testing::Test {
protected:
    // The program folder is set from HEADLINER_PROGRAM_DIR and cleared in TearDown, so it doesn't
    // reach other tests. Only `first` is stored; `second` is served so that tests can add it.
    void SetUp() override
    {
        platform::setProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
        first = f.serveFixture("rss20.xml");
        second = f.serveFixture("rss10.xml");
        f.storeLocations({first});
    }
    void TearDown() override
    {
        // The settings dialog is shared between tests, so a visible one is hidden before the next
        // test starts.
        sharedSettingsDialog().hide();
        platform::setProgramFolder({});
    }

    // The reader after its start-up: 60 minutes' refresh, one feed loaded.
    frmMain& loadReader()
    {
        // Start-up must have fetched the stored feed exactly once, and the refresh must default to
        // 60 minutes.
        frmMain& reader = f.load();
        EXPECT_EQ(f.server.requestCount("/rss20.xml"), 1);
        EXPECT_EQ(reader.RefreshNewsMin(), 60);
        return reader;
    }

    ReaderFixture f;
    QString first;
    QString second;
};

TEST_F(ReaderFeedsTest, ConfirmedOptionsReachTheReaderAndItsTimer)
{
    struct Case {
        const char* name;
        bool autoRefresh;
        QString refreshText;
        int minutes;
        bool timerOn;
    };
    // How the text converts is tested where it is parsed; here the reader's
    // wiring: the minutes it keeps and whether its timer runs.
    const Case cases[] = {
        {"refresh on", true, "15", 15, true},
        {"no number: 0 minutes, timer on", true, "abc", 0, true},
        {"refresh off", false, "30", 0, false},
    };
    // Each case uses its own fixture rather than `f`, so the options and timer state of one case
    // can't reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReaderFixture local;
        local.storeLocations({local.serveFixture("rss20.xml")});
        frmMain& reader = local.load();
        whenSettingsOpen(reader, [&c](frmSettings& dialog) {
            // Combo index 1 is expected back as BrowserMode 1; index 0, shown as "Built-in", is
            // the default mode 0.
            dialog.cmbBrowser()->setCurrentIndex(1);
            dialog.chkGotoLink()->setChecked(true);
            dialog.chkAutoRefresh()->setChecked(c.autoRefresh);
            dialog.txtAutoRefresh()->setText(c.refreshText);
            dialog.cmdOK()->click();
        });
        reader.ButtonClick("settings");
        // ButtonClick returns only after the modal dialog closes, so the reader already holds the
        // confirmed values.
        EXPECT_EQ(reader.BrowserMode(), 1);
        EXPECT_TRUE(reader.GotoLink());
        EXPECT_EQ(reader.RefreshNewsMin(), c.minutes);
        EXPECT_EQ(reader.tmrRefresh()->isActive(), c.timerOn);
        // No new location: nothing fetched again, but the download ran.
        EXPECT_EQ(local.server.requestCount("/rss20.xml"), 1);
        EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");
        // The dialog is gone once the command has returned.
        deliverDeferredDeletes();
        EXPECT_EQ(reader.findChild<frmSettings*>(), nullptr);
    }
}

TEST_F(ReaderFeedsTest, DialogOpensFilledFromTheReader)
{
    frmMain& reader = loadReader();
    // Set before opening, because the dialog fills from the reader's state at the moment it opens.
    reader.setGotoLink(true);
    whenSettingsOpen(reader, [&](frmSettings& dialog) {
        EXPECT_EQ(dialog.listedLocations(), QStringList{first});
        EXPECT_EQ(dialog.cmbBrowser()->currentText(), "Built-in");
        EXPECT_TRUE(dialog.chkGotoLink()->isChecked());
        EXPECT_TRUE(dialog.chkAutoRefresh()->isChecked());
        EXPECT_EQ(dialog.txtAutoRefresh()->text(), "60");
        // With nothing edited, OK stays disabled; the edits in the first test are what let its OK
        // click through.
        EXPECT_FALSE(dialog.cmdOK()->isEnabled());
        dialog.cmdCancel()->click();
    });
    reader.ButtonClick("settings");
}

// Answers "Export..." with a fixed file.
class FixedFileChooser : public platform::desktop::FileChooser {
public:
    // Save requests get the fixed path; open requests get an empty string, and export doesn't use
    // them.
    explicit FixedFileChooser(QString path) : path_(std::move(path)) {}
    QString chooseFileToOpen(const platform::desktop::FileRequest&) override { return {}; }
    QString chooseFileToSave(const platform::desktop::FileRequest&) override { return path_; }

private:
    QString path_;
};

TEST_F(ReaderFeedsTest, ExportNamesLoadedFeedsByTheirChannelTitles)
{
    frmMain& reader = loadReader();
    const QString exported = f.folder.path() + "/feeds.opml";
    FixedFileChooser chooser(exported);
    const QString unloaded = f.server.urlText("/not-loaded.xml");
    // The chooser lives on the test's stack through the whole ButtonClick, which outlasts the
    // dialog.
    whenSettingsOpen(reader, [&](frmSettings& dialog) {
        addLocation(dialog, unloaded);
        dialog.setFileChooser(&chooser);
        dialog.cmdExport()->click();
        // Cancel follows Export, so the file can only have been written by Export itself, not by
        // OK.
        dialog.cmdCancel()->click();
    });
    reader.ButtonClick("settings");
    const QByteArray opml = testsupport::readFile(exported);
    EXPECT_TRUE(opml.contains("text=\"Orchard Row Bulletin\"")) << opml.toStdString();
    // A feed that isn't loaded has no channel title, so its address is used as the text.
    EXPECT_TRUE(opml.contains("text=\"" + unloaded.toUtf8() + "\"")) << opml.toStdString();
}

// What the list shows beside each address comes from the news the reader
// shows and its last download, in both uses of the dialog.
TEST_F(ReaderFeedsTest, TheFeedListShowsChannelTitlesAndMarksAFailedFeedWithItsError)
{
    const QString missing = f.server.urlText("/gone.xml");
    f.storeLocations({first, missing});
    frmMain& reader = loadReader();
    // The same check runs on the modal dialog and on the shared modeless one, since both fill from
    // the reader.
    const auto check = [&](frmSettings& dialog) {
        ASSERT_EQ(dialog.listedLocations(), (QStringList{first, missing}));
        const QTreeWidgetItem* loaded = dialog.lvwURLs()->topLevelItem(0);
        const QTreeWidgetItem* failed = dialog.lvwURLs()->topLevelItem(1);
        EXPECT_EQ(loaded->text(windows::TitleColumn), "Orchard Row Bulletin");
        EXPECT_TRUE(loaded->toolTip(windows::LocationColumn).isEmpty());
        EXPECT_TRUE(failed->text(windows::TitleColumn).isEmpty());
        EXPECT_FALSE(failed->icon(windows::LocationColumn).isNull());
        // The tooltip's markup is reduced to the text a user sees before the search for "404".
        const QString tip = testsupport::textShownByToolTip(failed->toolTip(windows::LocationColumn));
        EXPECT_TRUE(tip.contains("404")) << tip.toStdString();
    };
    whenSettingsOpen(reader, [&](frmSettings& dialog) {
        check(dialog);
        dialog.cmdCancel()->click();
    });
    reader.ButtonClick("settings");

    // Opened outside ButtonClick, the shared dialog still shows the reader's titles and errors.
    sharedSettingsDialog().ShowModeless();
    check(sharedSettingsDialog());
}

TEST_F(ReaderFeedsTest, CancelledDialogChangesNothingAndDownloadsNothing)
{
    frmMain& reader = loadReader();
    const QDateTime lastDownload = reader.LastDownload();
    // Moving the clock means any download would change LastDownload, which the check below rules
    // out.
    f.clock = f.clock.addSecs(600);
    whenSettingsOpen(reader, [&](frmSettings& dialog) {
        addLocation(dialog, second);
        dialog.cmbBrowser()->setCurrentIndex(1);
        dialog.chkAutoRefresh()->setChecked(false);
        dialog.cmdCancel()->click();
    });
    reader.ButtonClick("settings");
    EXPECT_EQ(heldLocations(reader), QStringList{first});
    EXPECT_EQ(reader.BrowserMode(), 0);
    EXPECT_EQ(reader.RefreshNewsMin(), 60);
    EXPECT_TRUE(reader.tmrRefresh()->isActive());
    EXPECT_EQ(reader.LastDownload(), lastDownload);
    EXPECT_EQ(f.server.requestCount(), 1);
}

TEST_F(ReaderFeedsTest, ConfirmedNewLocationIsTheOnlyOneDownloaded)
{
    frmMain& reader = loadReader();
    whenSettingsOpen(reader, [&](frmSettings& dialog) {
        addLocation(dialog, second);
        dialog.cmdOK()->click();
    });
    reader.ButtonClick("settings");
    EXPECT_EQ(heldLocations(reader), (QStringList{first, second}));
    EXPECT_EQ(f.server.requestCount("/rss20.xml"), 1);
    EXPECT_EQ(f.server.requestCount("/rss10.xml"), 1);
    EXPECT_EQ(reader.moNews().ChannelCount(), 2);
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.texts().join('\n').toStdString();

    // Closing stores the locations as keys "1", "2" in list order.
    reader.close();
    EXPECT_EQ(f.store().GetAllSettings("Locations"),
              (platform::SettingPairs{{"1", first}, {"2", second}}));
}

TEST_F(ReaderFeedsTest, SuggestedFeedsRunFeedFillsTheSharedDialog)
{
    frmMain& reader = loadReader();
    reader.ButtonClick("feeds");
    FrmOurFeeds* feeds = reader.ourFeeds();
    ASSERT_NE(feeds, nullptr);
    EXPECT_TRUE(feeds->isVisible());
    // The suggested address put in txtUrl is List1's item at the row chosen in List2.
    feeds->List2()->setCurrentRow(2);
    feeds->Command1()->click();

    frmSettings& shared = sharedSettingsDialog();
    EXPECT_FALSE(feeds->isVisible());
    ASSERT_TRUE(shared.isVisible());
    EXPECT_EQ(shared.txtUrl()->text(), feeds->List1()->item(2)->text());
    EXPECT_TRUE(shared.cmdSave()->isEnabled());
    // It opened on the reader's locations, and OK hands the list back.
    EXPECT_EQ(shared.listedLocations(), QStringList{first});
    // Replaced with `second` so that the fixture's server can serve the location being added.
    shared.txtUrl()->setText(second);
    shared.cmdSave()->click();
    shared.cmdOK()->click();
    EXPECT_EQ(heldLocations(reader), (QStringList{first, second}));
    EXPECT_EQ(f.server.requestCount("/rss10.xml"), 1);

    // A second press shows the same window again.
    reader.ButtonClick("feeds");
    EXPECT_EQ(reader.ourFeeds(), feeds);
}

TEST_F(ReaderFeedsTest, SearchOpensThroughTheReadersBrowser)
{
    frmMain& reader = loadReader();
    reader.ButtonClick("search");
    frmSearch* search = reader.searchWindow();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    search->Text1()->setText("cider & pears");
    search->Command1()->click();
    // Each click opens the browser once, so two clicks give two opened addresses.
    search->Command1()->click();
    ASSERT_EQ(f.browser.opened.size(), 2);
    EXPECT_EQ(f.browser.opened.first().path(), "/search");
    reader.ButtonClick("search");
    EXPECT_EQ(reader.searchWindow(), search);
}

TEST_F(ReaderFeedsTest, LocationAddedThroughAddFeedsIsLoadedAndStored)
{
    {
        ReaderLauncher launcher(f.services());
        launcher.addFeeds();
        frmMain* reader = launcher.reader();
        ASSERT_NE(reader, nullptr);
        frmSettings& shared = sharedSettingsDialog();
        ASSERT_TRUE(shared.isVisible());
        EXPECT_EQ(shared.listedLocations(), QStringList{first});

        addLocation(shared, second);
        shared.cmdOK()->click();
        EXPECT_FALSE(shared.isVisible());
        EXPECT_EQ(heldLocations(*reader), (QStringList{first, second}));
        EXPECT_EQ(f.server.requestCount("/rss10.xml"), 1);
        const QStringList channelNodes = treeTexts(*reader).filter(QRegularExpression("^\\S"));
        EXPECT_EQ(channelNodes.size(), 2);

        // Cancel discards what the modeless dialog held.
        launcher.addFeeds();
        addLocation(shared, f.server.urlText("/never.xml"));
        shared.cmdCancel()->click();
        EXPECT_EQ(heldLocations(*reader), (QStringList{first, second}));
        reader->close();
    }
    EXPECT_EQ(f.store().GetAllSettings("Locations"),
              (platform::SettingPairs{{"1", first}, {"2", second}}));
    EXPECT_EQ(f.server.requestCount("/never.xml"), 0);
}

} // namespace
