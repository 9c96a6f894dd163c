// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "reader/ReaderStatusBar.h"
#include "reader/ReaderToolbar.h"

#include "newsbar/frmdesktop.h"
#include "newsbar/TickerStrip.h"
#include "support/TestFiles.h"
#include "support/ToolTipText.h"
#include "windows/frmMenu.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

TEST(ReaderTree, NodesShowTitlesOrTheStartOfTheDescription)
{
    ReaderFixture f;
    // The item has neither a title nor a description, so its node is shown as an empty, indented
    // line.
    const QString blank = testsupport::writeFile(f.folder.path(), "feeds/blank.xml",
        "<rss version=\"0.92\"><channel><title>Blank Notes</title><link>http://b.example/</link>"
        "<description>d</description><item><link>http://b.example/1</link></item></channel></rss>");
    // A location can be a local file path as well as a served address.
    f.storeLocations({f.serveFixture("rss092.xml"), blank});
    frmMain& reader = f.load();

    // Channel lines are flush left and item lines are indented by two spaces; the blank item shows
    // as the indent alone.
    EXPECT_EQ(treeTexts(reader), (QStringList{"Harbour Lantern Weekly", "  Ferry timetable changes on Tuesday",
                                              "  A seal was seen sleeping", "  Mackerel season opens early",
                                              "Blank Notes", "  "}));
    frmMenu* tree = reader.newsTree();
    QTreeWidget* view = tree->tvwMenu();
    // On load the first node is current, which does not count as choosing an item.
    EXPECT_EQ(view->currentItem(), view->topLevelItem(0));
    EXPECT_TRUE(view->topLevelItem(1)->isExpanded());
    // Channel nodes are drawn in bold.
    EXPECT_TRUE(view->topLevelItem(1)->font(0).bold());
    // Keys are "channel/item", both counted from 1: "1/2" is the second item of the first channel,
    // and "2/" with an empty item part is the second channel itself.
    EXPECT_EQ(tree->nodeByKey("1/2"), view->topLevelItem(0)->child(1));
    EXPECT_EQ(tree->nodeByKey("2/"), view->topLevelItem(1));
    EXPECT_EQ(tree->URL(), "") << "selecting the first node chooses nothing";
}

// Titles as feeds write them: markup and references in the text, at any length.
QByteArray feedOfMarkedUpTitles(const QString& longTitle)
{
    // The titles are escaped twice. The XML parser yields "&#x0024;4300 3bd 1930ft<sup>2</sup>",
    // which the reader then shows as "$4300 3bd 1930ft2". The third title is markup around a
    // space, so it shows nothing and that item falls back on its description.
    return "<rss version=\"2.0\"><channel><title>Homes &amp;amp; &lt;b&gt;Lots&lt;/b&gt;</title>"
           "<link>http://homes.example/</link><description>d</description>"
           "<item><title>&amp;#x0024;4300 3bd 1930ft&lt;sup&gt;2&lt;/sup&gt;</title>"
           "<link>http://homes.example/1</link></item>"
           "<item><title>" + longTitle.toUtf8() + "</title><link>http://homes.example/2</link></item>"
           "<item><title>&lt;b&gt; &lt;/b&gt;</title><link>http://homes.example/3</link>"
           "<description>&lt;p&gt;Only a &lt;em&gt;description&lt;/em&gt; here, and more&lt;/p&gt;</description></item>"
           "</channel></rss>";
}

TEST(ReaderTree, TitlesShowAsTextInTheTreeTheTickerAndTheBarWhileTheDayFileKeepsThem)
{
    ReaderFixture f;
    // The text has a trailing space, which is why the tooltip is compared with its trimmed form.
    const QString longTitle = QStringLiteral("Open house ").repeated(60);  // 660 characters
    const QString ellipsis(QChar(0x2026));
    f.server.serve("/homes", feedOfMarkedUpTitles(longTitle), "text/xml");
    f.storeLocations({f.server.urlText("/homes")});
    frmMain& reader = f.load();

    // The tree cuts a node's text to 499 characters plus the ellipsis, 500 characters in all.
    const QString cutLong = longTitle.left(499) + ellipsis;
    // The title-less item shows the start of its description read as text, here its first four
    // words.
    EXPECT_EQ(treeTexts(reader), (QStringList{"Homes & Lots", "  $4300 3bd 1930ft2", "  " + cutLong,
                                              "  Only a description here,"}));
    frmMenu* tree = reader.newsTree();
    EXPECT_EQ(testsupport::textShownByToolTip(tree->nodeByKey("1/1")->toolTip(0)), "$4300 3bd 1930ft2");
    // The tooltip carries the whole title, uncut and trimmed.
    EXPECT_EQ(testsupport::textShownByToolTip(tree->nodeByKey("1/2")->toolTip(0)), longTitle.trimmed());

    // The bar's own ticker: the same text, a ticker line long; a title that shows nothing is passed over.
    const QByteArray ticker = testsupport::readFile(reader.tickerFilePath());
    // Each story in the ticker file is a STORY line with its number, then a HEADLINE line and a
    // URL line.
    EXPECT_TRUE(ticker.startsWith("STORY 1\nHEADLINE $4300 3bd 1930ft2\nURL http://homes.example/1\n"))
        << ticker.toStdString();
    // The third item's title shows nothing, so it is left out of the ticker file.
    EXPECT_FALSE(ticker.contains("homes.example/3"));
    NewsBarServices barServices;
    barServices.desktop = f.services().desktop;
    // The bar gets no ticker address and the reader's ticker file, so both read the same text.
    barServices.tickerAddress = QUrl();
    barServices.tickerFile = reader.tickerFilePath();
    frmdesktop bar(barServices);
    bar.LoadPage();
    ASSERT_EQ(bar.picTicker()->labelCount(), 3);
    EXPECT_EQ(bar.picTicker()->caption(0), "$4300 3bd 1930ft2");
    // The ticker cuts a caption shorter than the tree does: 249 characters plus the ellipsis.
    EXPECT_EQ(bar.picTicker()->caption(1), longTitle.left(249) + ellipsis);

    // What is kept is the feed's own text.
    EXPECT_EQ(reader.moNews().Channels().at(0)->begin()->Title(), "&#x0024;4300 3bd 1930ft<sup>2</sup>");
    // The day file writes that text back out XML-escaped, byte for byte as the feed sent it.
    EXPECT_TRUE(testsupport::readFile(f.dayCache()).contains("&amp;#x0024;4300 3bd 1930ft&lt;sup&gt;2&lt;/sup&gt;"));
}

// The find box looks through what the reader filled the tree with: the
// description read as text past the few words a node shows, and a refill
// while a phrase stands stays narrowed.
TEST(ReaderTree, FindLooksThroughTitlesAndDescriptionsAsTheyRead)
{
    ReaderFixture f;
    f.server.serve("/homes", feedOfMarkedUpTitles("Open house"), "text/xml");
    f.storeLocations({f.server.urlText("/homes")});
    frmMain& reader = f.load();
    frmMenu* tree = reader.newsTree();
    // Lists the keys of the visible nodes, in a fixed order: the channel, then items 1 to 3.
    const auto shown = [tree] {
        QStringList keys;
        for (const QString& key : QStringList{"1/", "1/1", "1/2", "1/3"}) {
            if (!tree->nodeByKey(key)->isHidden())
                keys << key;
        }
        return keys;
    };
    // Matching ignores case ("AND MORE"). It runs over the text as shown, so "<em>" finds nothing
    // and "1930ft2" finds the title that has the <sup>. A phrase in the channel's title keeps all
    // its items.
    const struct {
        QString phrase;
        QStringList shown;
    } cases[] = {
        {"AND MORE", {"1/", "1/3"}},
        {"description here", {"1/", "1/3"}},
        {"<em>", {}},
        {"1930ft2", {"1/", "1/1"}},
        {"homes & lots", {"1/", "1/1", "1/2", "1/3"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.phrase.toStdString());
        // Cleared before each phrase is typed, so no phrase is added to the one before it.
        tree->findBox()->clear();
        // Typed key by key, as a user types.
        QTest::keyClicks(tree->findBox(), each.phrase);
        EXPECT_EQ(shown(), each.shown);
    }

    // Here the long title is just "Open house", so only item 2 matches.
    tree->findBox()->setText("open house");
    reader.FillNewsTree();
    // A zero wait lets queued work from the refill run before the check.
    QTest::qWait(0);
    EXPECT_EQ(shown(), QStringList({"1/", "1/2"}));
}

TEST(ReaderTree, AChannelWithoutATitleIsListedUnderItsLocation)
{
    ReaderFixture f;
    // Once the CDATA markup is read as text and the space is trimmed, the title is empty.
    const QByteArray untitled = "<rss version=\"2.0\"><channel><title> <![CDATA[<b></b>]]></title>"
                                "<link>http://u.example/</link><description>d</description>"
                                "<item><title>Only story</title><link>http://u.example/1</link></item></channel></rss>";
    f.server.serve("/untitled", untitled, "text/xml");
    f.storeLocations({f.server.urlText("/untitled")});
    frmMain& reader = f.load();

    // The channel's location stands in as its title, and the node stays bold like any channel.
    EXPECT_EQ(treeTexts(reader), (QStringList{f.server.urlText("/untitled"), "  Only story"}));
    EXPECT_TRUE(reader.newsTree()->tvwMenu()->topLevelItem(0)->font(0).bold());
}

TEST(ReaderTree, ChoosingANodeReachesTheReaderWhichSelectsItsNode)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    frmMenu* tree = reader.newsTree();

    // Choosing a node sets the tree's URL to that node's key.
    tree->chooseNode(tree->nodeByKey("1/3"));
    EXPECT_EQ(tree->URL(), "1/3");

    // The reader goes the other way: it selects the node that has the given key.
    reader.ShowNewsItem("1/2");
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2"));
    for (const QString& path : QStringList{"", "x/1", "1/x", "9/", "1/99", "1/2/3", "99999999999/"})
        reader.ShowNewsItem(path);  // unknown or malformed: nothing shown, nothing thrown
    // "1/2/3" names channel 1, but no node has that key: the selection stays.
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2"));

    // Hidden, but not closed.
    tree->hide();
    reader.ShowNewsItem("1/3");
    EXPECT_EQ(tree->tvwMenu()->currentItem(), tree->nodeByKey("1/2")) << "a hidden tree is left alone";
}

// The tree docked inside the reader's right edge never covers the page or
// the bars' texts: they end where the tree begins, the tree follows the edge when the reader
// is maximised, and the page takes the whole width once the tree is hidden
// or moved away.
TEST(ReaderTree, ThePageLeavesRoomForTheDockedTree)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    auto* page = new QWidget(&reader);  // stands for the embedded browser
    page->setObjectName("ie");
    reader.RunLayout();
    frmMenu* tree = reader.newsTree();
    // The global x of the point one past the page's last pixel, so being equal to the tree's left
    // edge means the two touch without overlapping.
    const auto pageEnd = [&] { return page->mapToGlobal(QPoint(page->width(), 0)).x(); };
    // Docked: level with the reader's right edge and its client area's bottom,
    // 3000 twips wide (a pixel of rounding aside), the page ending where it begins.
    const auto expectDocked = [&](const char* when) {
        SCOPED_TRACE(when);
        const QRect frame = tree->frameGeometry();
        EXPECT_NEAR(frame.right(), reader.frameGeometry().right(), 2);
        // 3000 twips is 200 pixels at 15 twips a pixel.
        EXPECT_NEAR(frame.width(), 200, 2);
        EXPECT_NEAR(frame.bottom(), reader.geometry().bottom(), 2);
        EXPECT_NEAR(frame.height(), reader.height(), 2);
        EXPECT_EQ(pageEnd(), frame.left());
        // The toolbar and the status bar are as wide as the page, so neither reaches under the
        // tree.
        EXPECT_EQ(reader.tbrMenu()->width(), page->width()) << "the toolbar's captions stay clear";
        EXPECT_EQ(reader.stbStatus()->width(), page->width()) << "and so do the status bar's";
    };
    expectDocked("at start");

    const QSize normal = reader.size();
    reader.showMaximized();
    // Waits up to two seconds for the window system to apply the maximise, then lets the resize
    // handling run before the checks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.size() != normal; }, 2000));
    QCoreApplication::processEvents();
    expectDocked("maximised");

    reader.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.size() == normal; }, 2000));
    QCoreApplication::processEvents();
    expectDocked("normal again");

    // Escape hides the tree, and the page takes the reader's full width again.
    QTest::keyClick(tree->tvwMenu(), Qt::Key_Escape);
    EXPECT_EQ(page->width(), reader.width()) << "a hidden tree covers nothing";
    reader.ButtonClick("news");
    expectDocked("shown again");
    // Moving the tree 300 pixels left and 40 down takes it off the docked place.
    tree->move(tree->pos() + QPoint(-300, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->width(), reader.width()) << "a tree the user moved away is a window of its own";
}

TEST(ReaderTree, NewsCommandShowsAndRefillsAClosedOrHiddenTree)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss20.xml")});
    frmMain& reader = f.load();
    QPointer<frmMenu> first = reader.newsTree();
    // Closing deletes the window once the deferred deletes run, so the QPointer and the reader's
    // newsTree() both become null.
    first->close();
    deliverDeferredDeletes();
    EXPECT_FALSE(first);
    EXPECT_EQ(reader.newsTree(), nullptr);

    // The command creates a new tree window and fills it, giving the channel line and its item
    // lines.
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
