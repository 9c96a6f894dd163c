// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing nodes in the reader's tree: the page in the real embedded browser
// (headless web engine), an item's own link, the default browser, and the
// stop button while the browser navigates.

#include "ReaderTestSupport.h"

#include "platform/Folders.h"
#include "platform/web/TemplateScheme.h"
#include "reader/NewsPageDisplay.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

using namespace readertest;

namespace {

// A feed whose items link to pages of the loopback server.
QByteArray loopbackFeed(const QString& pageAddress)
{
    return QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                          "<title>Loopback News</title><link>%1</link>"
                          "<description>Local pages</description>"
                          "<item><title>Local page</title><link>%1</link>"
                          "<description>&lt;b&gt;bold&lt;/b&gt; words</description></item>"
                          "</channel></rss>")
        .arg(pageAddress)
        .toUtf8();
}

class ReaderPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::useTemporaryUserData(); }

    void SetUp() override
    {
        // The reader's templates are the real ones beside the program
        // (build/bin); what it writes goes into its own temporary folder.
        f.folders = platform::Folders(QStringLiteral(HEADLINER_PROGRAM_DIR), f.programFolder());
        f.server.serve("/page", "<html><head><title>Local page</title></head><body>page body</body></html>",
                       "text/html");
        f.server.serve("/feed.xml", loopbackFeed(f.server.urlText("/page")), "text/xml");
        f.storeLocations({f.server.urlText("/feed.xml")});
    }
    frmMain& loadReader()
    {
        frmMain& reader = f.load();
        EXPECT_EQ(treeTexts(reader), (QStringList{"Loopback News", "  Local page"}));
        return reader;
    }

    ReaderFixture f;
};

TEST_F(ReaderPagesTest, ChosenChannelAndItemFillTheEmbeddedView)
{
    frmMain& reader = loadReader();
    clickNode(reader, "Loopback News");
    ASSERT_NE(reader.pageDisplay(), nullptr);
    QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
    ASSERT_TRUE(placed.wait(15000));
    ASSERT_NE(pageView(reader), nullptr);
    EXPECT_TRUE(pageView(reader)->isVisible());
    EXPECT_TRUE(platform::web::isTemplateUrl(pageView(reader)->url()));
    const QString page = f.server.urlText("/page");
    EXPECT_EQ(pageBody(reader), "<font size=\"4\" weight=\"bold\">Loopback News</font><br>Local pages<br><br>Local page"
                                "<br><a href=\"" + page + "\">" + page + "</a><br><b>bold</b> words<br>"
                                "<b>---------------------------------</b><br><br>");
    // The layout gave the view the room between the toolbar and the status
    // bar, short of the tree docked inside the right edge.
    EXPECT_EQ(pageView(reader)->mapToGlobal(QPoint(pageView(reader)->width(), 0)).x(),
              reader.newsTree()->frameGeometry().left());
    EXPECT_GT(pageView(reader)->height(), reader.height() / 2);

    clickNode(reader, "Local page");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_EQ(pageBody(reader), "Local page<br><a href=\"" + page + "\">" + page + "</a><br><b>bold</b> words");
    EXPECT_EQ(reader.newsTree()->tvwMenu()->currentItem()->text(0), "Local page");
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

TEST_F(ReaderPagesTest, GotoLinkNavigatesToTheItemsOwnAddress)
{
    frmMain& reader = loadReader();
    reader.setGotoLink(true);
    const int before = f.server.requestCount("/page");
    clickNode(reader, "Local page");
    ASSERT_NE(pageView(reader), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pageView(reader)->title() == "Local page"; }, 15000));
    EXPECT_EQ(pageView(reader)->url(), f.server.url("/page"));
    EXPECT_EQ(f.server.requestCount("/page"), before + 1);
}

TEST_F(ReaderPagesTest, ExternalModeWritesThePageFileAndOpensIt)
{
    frmMain& reader = loadReader();
    reader.setBrowserMode(1);
    clickNode(reader, "Local page");
    // The page file goes into the reader's own data folder, beside a copy of
    // the program's style sheet.
    const QString pageFile = f.programFolder() + "/templates/tmp.htm";
    ASSERT_EQ(f.browser.opened, QList<QUrl>{QUrl::fromLocalFile(pageFile)});
    EXPECT_EQ(testsupport::readFile(f.programFolder() + "/templates/default.css"),
              testsupport::readFile(HEADLINER_PROGRAM_DIR "/templates/default.css"));
    EXPECT_TRUE(testsupport::readFile(pageFile).contains("<body>Local page<br/><a href=\"")) << testsupport::readFile(pageFile).toStdString();
    EXPECT_EQ(pageView(reader), nullptr);

    reader.setGotoLink(true);
    clickNode(reader, "Local page");
    EXPECT_EQ(f.browser.opened.last(), f.server.url("/page"));
}

TEST_F(ReaderPagesTest, StopButtonFollowsNavigationButNotADownload)
{
    testsupport::Response hanging;
    hanging.hang = true;
    f.server.route("/slow", hanging);
    frmMain& reader = loadReader();
    QAction* stop = reader.stopButton();
    EXPECT_FALSE(stop->isEnabled());

    clickNode(reader, "Loopback News");
    QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
    ASSERT_TRUE(placed.wait(15000));
    EXPECT_FALSE(stop->isEnabled());

    // A slow page keeps "stop" on; pressing it ends the navigation.
    reader.pageDisplay()->Show(f.server.urlText("/slow"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stop->isEnabled(); }, 5000));
    reader.ButtonClick("stop");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stop->isEnabled(); }, 5000));

    // A navigation that ends during a download leaves "stop" to the download.
    testsupport::Response slowFeed;
    slowFeed.body = loopbackFeed(f.server.urlText("/page"));
    slowFeed.delayMs = 1500;
    f.server.route("/feed.xml", slowFeed);
    duringNextFetch(reader, [&] {
        reader.pageDisplay()->Show(f.server.urlText("/page"));
        QSignalSpy finished(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::navigationFinished);
        EXPECT_TRUE(finished.wait(5000));
        EXPECT_TRUE(stop->isEnabled());
    });
    reader.DownloadNews();
    EXPECT_FALSE(stop->isEnabled());
}

// The ways the user walks the embedded view's history: the keys and the
// mouse's side buttons, sent where the engine takes its input.
struct HistoryWalk {
    const char* name;
    std::function<void(QWidget*)> back;
    std::function<void(QWidget*)> forward;
};

QWidget* inputTarget(QWebEngineView* view)
{
    return view->focusProxy() ? view->focusProxy() : view;
}

TEST_F(ReaderPagesTest, BackReturnsFromAFollowedLinkToTheItemsPage)
{
    const QList<HistoryWalk> walks{
        {"keys", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Right, Qt::AltModifier); }},
        {"side buttons", [](QWidget* w) { QTest::mouseClick(w, Qt::BackButton, Qt::NoModifier, QPoint(5, 5)); },
         [](QWidget* w) { QTest::mouseClick(w, Qt::ForwardButton, Qt::NoModifier, QPoint(5, 5)); }},
    };
    frmMain& reader = loadReader();
    const QUrl page = f.server.url("/page");
    const QString itemText = "Local page<br><a href=\"" + page.toString() + "\">" + page.toString()
                             + "</a><br><b>bold</b> words";
    clickNode(reader, "Local page");
    QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
    ASSERT_TRUE(placed.wait(15000));
    QWebEngineView* view = pageView(reader);
    reader.activateWindow();
    view->setFocus();
    ASSERT_TRUE(testsupport::clickElement(view, "a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->url() == page && view->title() == "Local page"; }, 15000));

    for (const HistoryWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        walk.back(inputTarget(view));
        ASSERT_TRUE(placed.wait(15000));
        EXPECT_TRUE(platform::web::isTemplateUrl(view->url()));
        EXPECT_EQ(pageBody(reader), itemText);

        walk.forward(inputTarget(view));
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->url() == page && view->title() == "Local page"; }, 15000));
    }

    // A page chosen after the link gets a template of its own; going back
    // past the link still finds the item's text, not the latest page's.
    clickNode(reader, "Loopback News");
    ASSERT_TRUE(placed.wait(15000));
    reader.pageDisplay()->builtIn().goBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->url() == page; }, 15000));
    reader.pageDisplay()->builtIn().goBack();
    ASSERT_TRUE(placed.wait(15000));
    EXPECT_EQ(pageBody(reader), itemText);
    EXPECT_TRUE(f.browser.opened.isEmpty());
}

// Opens the tree's context menu on the node with `text` and triggers the
// entry `caption`, as the user does with the mouse.
void triggerNodeMenuEntry(frmMain& reader, const QString& text, const QString& caption)
{
    QTreeWidget* tree = reader.newsTree()->tvwMenu();
    const QList<QTreeWidgetItem*> nodes = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    const QPoint at = tree->visualItemRect(nodes.first()).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QMenu* menu = nullptr;
    for (QMenu* shown : reader.newsTree()->findChildren<QMenu*>())
        if (shown->isVisible())
            menu = shown;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tree->currentItem(), nodes.first());
    for (QAction* action : menu->actions())
        if (action->text() == caption) {
            action->trigger();
            menu->close();
            return;
        }
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

TEST_F(ReaderPagesTest, ContextMenuOpensTheOwnLinkInTheDefaultBrowserWhateverTheMode)
{
    f.server.serve("/feed.xml",
                   "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Relative News</title>"
                   "<link>/site/</link><description>d</description>"
                   "<item><title>Relative item</title><link>story.html</link></item>"
                   "<item><title>Scripted item</title><link>javascript:alert(1)</link></item>"
                   "</channel></rss>",
                   "text/xml");
    frmMain& reader = f.load();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        reader.setBrowserMode(mode);
        f.browser.opened.clear();
        triggerNodeMenuEntry(reader, "Relative item", "Open Link in Default Browser");
        triggerNodeMenuEntry(reader, "Relative News", "Open Link in Default Browser");
        triggerNodeMenuEntry(reader, "Scripted item", "Open Link in Default Browser");
        EXPECT_EQ(f.browser.opened, (QList<QUrl>{f.server.url("/site/story.html"), f.server.url("/site/")}));
    }
    // Nothing was shown: the menu does not choose the node.
    EXPECT_EQ(pageView(reader), nullptr);
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

// Two readers in one process, each given its own program and data folders:
// each shows its pages in its own template and writes its page file into its
// own data folder, whatever the other one was given.
struct OwnFoldersReader {
    explicit OwnFoldersReader(const QString& templateTitle)
    {
        const QString shipped = QStringLiteral(HEADLINER_PROGRAM_DIR "/templates/");
        QString page = QString::fromUtf8(testsupport::readFile(shipped + "default.htm"));
        page.replace("<title>News</title>", "<title>" + templateTitle + "</title>");
        testsupport::writeFile(program.path() + "/templates", "default.htm", page.toUtf8());
        testsupport::writeFile(program.path() + "/templates", "default.css", "body { margin: 1px }");
        f.folders = platform::Folders(program.path(), f.programFolder());
        f.server.serve("/feed.xml", loopbackFeed(f.server.urlText("/page")), "text/xml");
        f.storeLocations({f.server.urlText("/feed.xml")});
    }

    QString shownTemplateTitle()
    {
        frmMain& reader = f.reader ? *f.reader : f.load();
        clickNode(reader, "Loopback News");
        QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
        EXPECT_TRUE(placed.wait(15000));
        return pageView(reader)->title();
    }

    QTemporaryDir program;
    ReaderFixture f;
};

TEST(ReaderFolders, EachReaderUsesTheFoldersItWasGiven)
{
    testsupport::useTemporaryUserData();
    OwnFoldersReader first("First template");
    OwnFoldersReader second("Second template");
    EXPECT_EQ(first.shownTemplateTitle(), "First template");
    EXPECT_EQ(second.shownTemplateTitle(), "Second template");

    for (OwnFoldersReader* own : {&first, &second}) {
        own->f.reader->setBrowserMode(1);
        clickNode(*own->f.reader, "Local page");
        const QString pageFile = own->f.programFolder() + "/templates/tmp.htm";
        EXPECT_EQ(own->f.browser.opened, QList<QUrl>{QUrl::fromLocalFile(pageFile)});
        EXPECT_EQ(testsupport::readFile(own->f.programFolder() + "/templates/default.css"), "body { margin: 1px }");
        EXPECT_FALSE(QFile::exists(own->program.path() + "/templates/tmp.htm"));
    }
}

} // namespace
