// Choosing nodes in the reader's tree: the page in the real embedded browser
// (headless web engine), an item's own link, the default browser, and the
// stop button while the browser navigates.

#include "ReaderTestSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/web/TemplateScheme.h"
#include "reader/NewsPageDisplay.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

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
        // The templates beside the program (build/bin) are the real ones.
        platform::setProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
        f.server.serve("/page", "<html><head><title>Local page</title></head><body>page body</body></html>",
                       "text/html");
        f.server.serve("/feed.xml", loopbackFeed(f.server.urlText("/page")), "text/xml");
        f.storeLocations({f.server.urlText("/feed.xml")});
    }
    void TearDown() override { platform::setProgramFolder({}); }

    frmMain& loadReader()
    {
        frmMain& reader = f.load();
        EXPECT_EQ(treeTexts(reader), (QStringList{"Loopback News", "  Local page"}));
        return reader;
    }

    // Clicks the tree node with `text`, as the user does.
    static void clickNode(frmMain& reader, const QString& text)
    {
        QTreeWidget* tree = reader.newsTree()->tvwMenu();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    }

    static QWebEngineView* view(frmMain& reader)
    {
        return reader.findChild<QWebEngineView*>("ie", Qt::FindDirectChildrenOnly);
    }

    static QString body(frmMain& reader)
    {
        return testsupport::evaluate(view(reader)->page(), "document.body.innerHTML").toString();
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
    ASSERT_NE(view(reader), nullptr);
    EXPECT_TRUE(view(reader)->isVisible());
    EXPECT_TRUE(platform::web::isTemplateUrl(view(reader)->url()));
    const QString page = f.server.urlText("/page");
    EXPECT_EQ(body(reader), "<font size=\"4\" weight=\"bold\">Loopback News</font><br>Local pages<br><br>Local page"
                            "<br><a href=\"" + page + "\">" + page + "</a><br><b>bold</b> words<br>"
                            "<b>---------------------------------</b><br><br>");
    // The layout gave the view the room between the toolbar and the status
    // bar, short of the tree docked inside the right edge.
    EXPECT_EQ(view(reader)->mapToGlobal(QPoint(view(reader)->width(), 0)).x(),
              reader.newsTree()->frameGeometry().left());
    EXPECT_GT(view(reader)->height(), reader.height() / 2);

    clickNode(reader, "Local page");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_EQ(body(reader), "Local page<br><a href=\"" + page + "\">" + page + "</a><br><b>bold</b> words");
    EXPECT_EQ(reader.newsTree()->tvwMenu()->currentItem()->text(0), "Local page");
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

TEST_F(ReaderPagesTest, GotoLinkNavigatesToTheItemsOwnAddress)
{
    frmMain& reader = loadReader();
    reader.setGotoLink(true);
    const int before = f.server.requestCount("/page");
    clickNode(reader, "Local page");
    ASSERT_NE(view(reader), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view(reader)->title() == "Local page"; }, 15000));
    EXPECT_EQ(view(reader)->url(), f.server.url("/page"));
    EXPECT_EQ(f.server.requestCount("/page"), before + 1);
}

TEST_F(ReaderPagesTest, ExternalModeWritesThePageFileAndOpensIt)
{
    frmMain& reader = loadReader();
    reader.setBrowserMode(1);
    // The page file goes beside a copy of the program's style sheet (the
    // feed's style sheets were needed for the download only).
    QTemporaryDir programFolder;
    testsupport::writeFile(programFolder.path() + "/templates", "default.css", "body {}");
    platform::setProgramFolder(programFolder.path());

    clickNode(reader, "Local page");
    const QString pageFile = programFolder.path() + "/templates/tmp.htm";
    ASSERT_EQ(f.browser.opened, QList<QUrl>{QUrl::fromLocalFile(pageFile)});
    EXPECT_TRUE(testsupport::readFile(pageFile).contains("<body>Local page<br/><a href=\"")) << testsupport::readFile(pageFile).toStdString();
    EXPECT_EQ(view(reader), nullptr);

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

} // namespace
