// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading with the keyboard: moving through the tree shows where the keys
// stop, the focus stays in the tree after a page is shown, the toolbar's
// commands have keys, and Tab reaches every control of the reader.

#include "ReaderTestSupport.h"

#include "platform/Folders.h"
#include "platform/ProgramFolder.h"
#include "reader/NewsPageDisplay.h"
#include "reader/ReaderStatusBar.h"
#include "reader/ReaderToolbar.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"
#include "windows/frmMenu.h"
#include "windows/frmSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

using namespace readertest;

namespace {

class ReaderKeyboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::useTemporaryUserData(); }

    void SetUp() override
    {
        platform::setProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
        // The program's templates, and the fixture's own folder for what the reader writes.
        f.folders = platform::Folders(QStringLiteral(HEADLINER_PROGRAM_DIR), f.programFolder());
        f.storeLocations({f.serveFixture("rss20.xml"), f.serveFixture("rss092.xml")});
    }
    void TearDown() override { platform::setProgramFolder({}); }

    // A reader whose pages go to the browser double, so each page shown is counted.
    frmMain& externalReader()
    {
        f.store().SaveSetting("Settings", "BrowserMode", "1");
        return f.load();
    }
    static QTreeWidget* treeView(frmMain& reader) { return reader.newsTree()->tvwMenu(); }
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    ReaderFixture f;
};

TEST_F(ReaderKeyboardTest, ArrowKeysShowOnlyTheNodeTheyStopAtAfterAPause)
{
    frmMain& reader = externalReader();
    frmMenu* tree = reader.newsTree();
    tree->setMoveShowDelay(std::chrono::milliseconds(60));
    QTreeWidget* view = treeView(reader);

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    EXPECT_TRUE(f.browser.opened.isEmpty()) << "nothing is shown while the keys move";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.browser.opened.isEmpty(); }, 2000));
    QTest::qWait(150);
    EXPECT_EQ(f.browser.opened.size(), 1) << "the nodes passed over are not shown";
    EXPECT_EQ(tree->URL(), "1/3");
    EXPECT_EQ(view->currentItem(), tree->nodeByKey("1/3"));

    // Enter and Space choose at once; a move left pending is dropped by the choice.
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(f.browser.opened.size(), 2);
    EXPECT_EQ(tree->URL(), "1/2");
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(f.browser.opened.size(), 3);
    QTest::qWait(150);
    EXPECT_EQ(f.browser.opened.size(), 3);

    // A selection the reader makes is no move.
    reader.ShowNewsItem("2/1");
    reader.ButtonClick("refresh");
    QTest::qWait(150);
    EXPECT_EQ(f.browser.opened.size(), 4);
}

// The first page of a session makes the reader's window anew; the tree must
// keep the keyboard through that, or the next Down scrolls the page.
TEST_F(ReaderKeyboardTest, FocusStaysInTheTreeAfterAClickShowsAPage)
{
    frmMain& reader = f.load();
    QTreeWidget* view = treeView(reader);
    activate(reader.newsTree());
    view->setFocus();

    QTreeWidgetItem* item = reader.newsTree()->nodeByKey("1/1");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    ASSERT_NE(reader.pageDisplay(), nullptr);
    QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
    ASSERT_TRUE(placed.wait(15000));
    QTest::qWait(200);  // what the window system does with the new window

    EXPECT_EQ(QApplication::focusWidget(), view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(view->currentItem(), reader.newsTree()->nodeByKey("1/2"));
}

TEST_F(ReaderKeyboardTest, ToolbarKeysWorkFromTheReaderAndFromTheTree)
{
    frmMain& reader = externalReader();
    activate(&reader);
    const int fetched = f.server.requestCount("/rss20.xml");
    QTest::keyClick(&reader, Qt::Key_F5);
    EXPECT_EQ(f.server.requestCount("/rss20.xml"), fetched + 1);
    EXPECT_EQ(reader.stbStatus()->message(), "Downloaded news");

    QTest::keyClick(&reader, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(reader.stbStatus()->message(), "Loaded from cache");

    QTest::keyClick(reader.newsTree()->tvwMenu(), Qt::Key_Escape);
    ASSERT_FALSE(reader.newsTree()->isVisible());
    QTest::keyClick(&reader, Qt::Key_F9);
    ASSERT_TRUE(reader.newsTree()->isVisible());
    // A tool window counts as active with its owner: wait for the tree itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == treeView(reader); }, 2000))
        << "the news key takes the keyboard to the tree";

    QTest::keyClick(treeView(reader), Qt::Key_F5);
    EXPECT_EQ(f.server.requestCount("/rss20.xml"), fetched + 2);

    bool settingsOpened = false;
    QTimer::singleShot(0, &reader, [&] {
        auto* dialog = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
        settingsOpened = dialog != nullptr;
        if (dialog)
            dialog->close();
    });
    QTest::keyClick(treeView(reader), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(settingsOpened);
}

// Ctrl+F from the reader brings the tree forward, hidden or not, with the
// keyboard in its find box; from the tree it goes there too.
TEST_F(ReaderKeyboardTest, CtrlFFromTheReaderPutsTheKeyboardInTheTreesFindBox)
{
    frmMain& reader = externalReader();
    QLineEdit* findBox = reader.newsTree()->findBox();
    QTest::keyClick(treeView(reader), Qt::Key_Escape);
    ASSERT_FALSE(reader.newsTree()->isVisible());
    for (QWidget* from : {static_cast<QWidget*>(&reader), static_cast<QWidget*>(treeView(reader))}) {
        SCOPED_TRACE(from->objectName().toStdString());
        activate(from->window());
        QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(reader.newsTree()->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == findBox; }, 2000));
        QTest::keyClicks(QApplication::focusWidget(), "cider");
        EXPECT_EQ(findBox->text(), "cider");
        QTest::keyClick(findBox, Qt::Key_Escape);
        EXPECT_EQ(findBox->text(), "");
    }
}

// Every button of the bar and the page itself are one Tab away from each
// other; buttons the bar has no room for lie behind its extension button,
// one Shift+Tab before the first.
TEST_F(ReaderKeyboardTest, TabReachesEveryToolbarButtonAndThePage)
{
    frmMain& reader = f.load();
    reader.ShowNewsItem("1/1");
    QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
    ASSERT_TRUE(placed.wait(15000));
    auto* page = reader.findChild<QWebEngineView*>("ie", Qt::FindDirectChildrenOnly);
    ASSERT_NE(page, nullptr);
    auto* extension = reader.tbrMenu()->findChild<QToolButton*>("qt_toolbar_ext_button");
    ASSERT_NE(extension, nullptr);

    QList<QWidget*> controls;
    bool overflows = false;
    for (QAction* action : reader.tbrMenu()->actions()) {
        QWidget* button = reader.tbrMenu()->widgetForAction(action);
        if (action->isEnabled() && button->isVisible())
            controls.append(button);
        overflows = overflows || !button->isVisible();
    }
    controls.append(page);
    // From the first button on: the page comes last, and Tab inside it
    // walks the page's own links.
    controls.first()->setFocus();
    QSet<QWidget*> reached;
    for (int step = 0; step < controls.size() && reader.focusWidget(); ++step) {
        QWidget* focused = reader.focusWidget();
        reached.insert(page->isAncestorOf(focused) || focused == page ? page : focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (QWidget* control : controls) {
        const auto* button = qobject_cast<QToolButton*>(control);
        EXPECT_TRUE(reached.contains(control)) << (button ? button->text().toStdString() : "the page");
    }
    if (overflows) {
        ASSERT_TRUE(extension->isVisible());
        controls.first()->setFocus();
        QTest::keyClick(controls.first(), Qt::Key_Backtab);
        EXPECT_EQ(reader.focusWidget(), extension) << "the buttons without room lie behind it";
    }
}

} // namespace

namespace {

// The keyboard stays in the tree while pages are read, so Escape there
// stops a download as it does in the reader; with nothing to stop it hides
// the tree as before.
TEST(ReaderTreeEscape, StopsADownloadAndOtherwiseHidesTheTree)
{
    testsupport::useTemporaryUserData();
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    QTreeWidget* view = reader.newsTree()->tvwMenu();
    testsupport::Response hang;
    hang.hang = true;
    f.server.route("/hung.xml", hang);

    bool treeShownAfterEscape = false;
    QTimer::singleShot(100, &reader, [&] {
        QTest::keyClick(view, Qt::Key_Escape);
        treeShownAfterEscape = reader.newsTree()->isVisible();
    });
    QTimer::singleShot(5000, &reader, [&] { reader.StopDownload(); });  // should Escape not stop it
    reader.ApplyLocations({f.server.urlText("/rss20.xml"), f.server.urlText("/hung.xml")});
    EXPECT_TRUE(treeShownAfterEscape) << "Escape stopped the download, not the tree";
    EXPECT_FALSE(reader.moNews().Busy());
    EXPECT_FALSE(reader.stopButton()->isEnabled());

    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(reader.newsTree()->isVisible());
}

} // namespace
