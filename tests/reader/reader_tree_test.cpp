#include "ReaderTestSupport.h"

#include "support/TestFiles.h"
#include "windows/frmMenu.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

TEST(ReaderTree, NodesShowTitlesOrTheStartOfTheDescription)
{
    ReaderFixture f;
    const QString blank = testsupport::writeFile(f.folder.path(), "feeds/blank.xml",
        "<rss version=\"0.92\"><channel><title>Blank Notes</title><link>http://b.example/</link>"
        "<description>d</description><item><link>http://b.example/1</link></item></channel></rss>");
    f.storeLocations({f.serveFixture("rss092.xml"), blank});
    frmMain& reader = f.load();

    EXPECT_EQ(treeTexts(reader), (QStringList{"Harbour Lantern Weekly", "  Ferry timetable changes on Tuesday",
                                              "  A seal was seen sleeping ", "  Mackerel season opens early",
                                              "Blank Notes", "  "}));
    frmMenu* tree = reader.newsTree();
    QTreeWidget* view = tree->tvwMenu();
    EXPECT_EQ(view->currentItem(), view->topLevelItem(0));
    EXPECT_TRUE(view->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(view->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(tree->nodeByKey("1/2"), view->topLevelItem(0)->child(1));
    EXPECT_EQ(tree->nodeByKey("2/"), view->topLevelItem(1));
    EXPECT_EQ(tree->URL(), "") << "selecting the first node chooses nothing";
}

TEST(ReaderTree, ChoosingANodeReachesTheReaderWhichSelectsItsNode)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    frmMenu* tree = reader.newsTree();

    tree->chooseNode(tree->nodeByKey("1/3"));
    EXPECT_EQ(tree->URL(), "1/3");

    reader.ShowNewsItem("1/2");
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2"));
    for (const QString& path : {"", "x/1", "1/x", "9/", "1/99", "1/2/3", "99999999999/"})
        reader.ShowNewsItem(path);  // unknown or malformed: nothing shown, nothing thrown
    // "1/2/3" names channel 1, but no node has that key: the selection stays.
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2"));

    tree->hide();
    reader.ShowNewsItem("1/3");
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2")) << "a hidden tree is left alone";
}

TEST(ReaderTree, NewsCommandShowsAndRefillsAClosedOrHiddenTree)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    QPointer<frmMenu> first = reader.newsTree();
    first->close();
    deliverDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(reader.newsTree(), nullptr);

    reader.ButtonClick("news");
    ASSERT_TRUE(reader.newsTree());
    EXPECT_TRUE(reader.newsTree()->isVisible());
    EXPECT_EQ(treeTexts(reader).size(), 4);

    QTest::keyClick(reader.newsTree()->tvwMenu(), Qt::Key_Escape);
    EXPECT_FALSE(reader.newsTree()->isVisible());
    reader.ButtonClick("news");
    EXPECT_TRUE(reader.newsTree()->isVisible());
}

} // namespace
