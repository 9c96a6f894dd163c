// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The news tree across rebuilds: what the user folded, selected and scrolled
// to stays, found by what the nodes show; the page shown stays too.

#include "ReaderTestSupport.h"

#include "windows/frmMenu.h"

#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace readertest;

namespace {

// A story to publish in a test feed; with an empty link the item goes out with no <link> element,
// which the second test uses to make an item findable only by its title.
struct Story {
    QString title;
    QString link;  // empty: the item has none
};

// Builds the RSS 2.0 text by plain concatenation with no escaping, so the channel title and every
// story title and link must hold no XML markup characters.
QByteArray feed(const QString& channelTitle, const QList<Story>& stories)
{
    QString xml = "<rss version=\"2.0\"><channel><title>" + channelTitle
                  + "</title><link>http://c.example/</link><description>d</description>";
    for (const Story& story : stories) {
        xml += "<item><title>" + story.title + "</title>";
        if (!story.link.isEmpty())
            xml += "<link>" + story.link + "</link>";
        xml += "</item>";
    }
    return (xml + "</channel></rss>").toUtf8();
}

// Stories prefix+n for each n from `from` to `to` inclusive, each linked by the same text;
// ("harbour ", 0, 3) gives four stories, "harbour 0" to "harbour 3", and from > to gives none.
QList<Story> numberedStories(const QString& prefix, int from, int to)
{
    QList<Story> stories;
    for (int n = from; n <= to; ++n)
        stories.append({prefix + QString::number(n), "http://c.example/" + prefix + QString::number(n)});
    return stories;
}

// Searches every level for an exact match and returns null both when nothing matches and when two
// or more nodes show the text, so callers that dereference the result depend on the text being
// unique in the tree.
QTreeWidgetItem* nodeWithText(frmMenu* tree, const QString& text)
{
    const auto found = tree->tvwMenu()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

class TreePlaceTest : public ::testing::Test {
protected:
    // Publishes two three-story channels and stores their locations in that order. The rebuild
    // test also calls this by hand at the start of each round to put the setting, the routes and
    // the locations back.
    void SetUp() override
    {
        // Pages go to the browser double, which counts them.
        f.store().SaveSetting("Settings", "BrowserMode", "1");
        serve("/harbour", "Harbour", numberedStories("harbour ", 1, 3));
        serve("/weather", "Weather", numberedStories("weather ", 1, 3));
        f.storeLocations({f.server.urlText("/harbour"), f.server.urlText("/weather")});
    }
    // Replaces what the server answers for `path`, so a second call with the same path changes
    // what the next download fetches.
    void serve(const QString& path, const QString& title, const QList<Story>& stories)
    {
        f.server.serve(path, feed(title, stories), "text/xml");
    }
    frmMenu* loadTree()
    {
        frmMain& reader = f.load();
        return reader.newsTree();
    }
    // Scrolls the node into view first, since the rectangle of an item outside the viewport would
    // not be under the click; clicking the viewport goes through the same selection path a user's
    // click does. A failed ASSERT here returns only from this helper.
    static void clickNode(frmMenu* tree, const QString& text)
    {
        QTreeWidget* view = tree->tvwMenu();
        QTreeWidgetItem* node = nodeWithText(tree, text);
        ASSERT_NE(node, nullptr) << text.toStdString();
        view->scrollToItem(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
    }
    // Gives "(none)" rather than an empty text when nothing is current, so a failed expectation
    // prints a readable value.
    static QString selectedText(frmMenu* tree)
    {
        const QTreeWidgetItem* node = tree->tvwMenu()->currentItem();
        return node ? node->text(0) : QStringLiteral("(none)");
    }

    ReaderFixture f;
};

// Each way the tree is rebuilt finds its channels and items again by
// location and link, though new stories and a new channel move every path.
TEST_F(TreePlaceTest, EveryRebuildKeepsFoldedChannelsAndTheSelectionWithoutShowingAPage)
{
    // Each entry names one way to rebuild the tree and performs it on the fixture, after the new
    // feeds have been downloaded.
    const struct {
        const char* name;
        std::function<void(ReaderFixture&)> rebuild;
    } rebuilds[] = {
        {"download", [](ReaderFixture& f) { f.reader->ButtonClick("download"); }},
        {"refresh", [](ReaderFixture& f) { f.reader->ButtonClick("refresh"); }},
        {"timer", [](ReaderFixture& f) {
             // Moves the fixture's clock three hours ahead before calling the timer handler
             // directly, so the timer path runs as if that much time had passed.
             f.clock = f.clock.addSecs(3 * 3600);
             f.reader->tmrRefresh_Timer();
         }},
        {"tree window hidden and shown again", [](ReaderFixture& f) {
             // Escape hides the tree window, and the "news" command shows it again and fills it.
             QTest::keyClick(f.reader->newsTree()->tvwMenu(), Qt::Key_Escape);
             f.reader->ButtonClick("news");
         }},
    };
    // Every round rebuilds all fixture state by hand, because TEST_F runs SetUp only once for the
    // whole test.
    for (const auto& each : rebuilds) {
        SCOPED_TRACE(each.name);
        f.folder.remove();  // each round starts without a day file
        // The folder is created again after it is removed, so this round has a folder to write
        // into.
        ASSERT_TRUE(QDir().mkpath(f.folder.path()));
        SetUp();
        // Cleared so that the page count checked below covers only this round's click.
        f.browser.opened.clear();
        frmMenu* tree = loadTree();
        ASSERT_NE(tree, nullptr);

        // Fold the harbour with the keyboard, choose weather 2 with a click.
        tree->tvwMenu()->setCurrentItem(tree->tvwMenu()->topLevelItem(0));
        // Left on a selected channel node folds that channel.
        QTest::keyClick(tree->tvwMenu(), Qt::Key_Left);
        clickNode(tree, "weather 2");
        // The click shows exactly one page; the rebuild below must not add another.
        ASSERT_EQ(f.browser.opened.size(), 1);

        // A story on top of each channel, and a new channel between them.
        serve("/harbour", "Harbour", numberedStories("harbour ", 0, 3));
        serve("/weather", "Weather", numberedStories("weather ", 0, 3));
        serve("/tides", "Tides", numberedStories("tides ", 1, 2));
        // Tides goes in between, so Weather moves from channel 2 to channel 3, and "weather 0" on
        // top moves "weather 2" from item 2 to item 3: its key changes from "2/2" to "3/3".
        f.reader->ApplyLocations({f.server.urlText("/harbour"), f.server.urlText("/tides"), f.server.urlText("/weather")});
        // Fetches the new feeds first, so each rebuild path works from the same downloaded
        // channels.
        f.reader->DownloadNews();
        each.rebuild(f);
        // Fetched again, since a rebuild may leave the reader with a different tree window.
        tree = f.reader->newsTree();
        ASSERT_NE(tree, nullptr);

        // Item lines start with two spaces, so the pattern keeps only the channel lines.
        ASSERT_EQ(treeTexts(*f.reader).filter(QRegularExpression("^\\S")), (QStringList{"Harbour", "Tides", "Weather"}));
        EXPECT_FALSE(nodeWithText(tree, "Harbour")->isExpanded());
        EXPECT_TRUE(nodeWithText(tree, "Tides")->isExpanded()) << "a new channel comes unfolded";
        EXPECT_TRUE(nodeWithText(tree, "Weather")->isExpanded());
        EXPECT_EQ(selectedText(tree), "weather 2");
        EXPECT_EQ(tree->selectedKey(), "3/3") << "found by its link, not by the path it had (2/2)";
        EXPECT_EQ(f.browser.opened.size(), 1) << "a rebuild shows no page";
        // The reader is closed, its deferred deletes are run and it is deleted, so the next
        // round's load starts a fresh reader.
        f.reader->close();
        deliverDeferredDeletes();
        delete f.reader.data();
    }
}

TEST_F(TreePlaceTest, AnItemWithoutALinkIsFoundByItsTitleAndAVanishedItemLeavesItsChannelSelected)
{
    // The first item has no link, so only its title can identify it after the rebuild.
    serve("/harbour", "Harbour", {{"no link here", {}}, {"linked", "http://c.example/l"}});
    frmMenu* tree = loadTree();
    frmMain& reader = *f.reader;
    clickNode(tree, "no link here");
    // A new item on top moves "no link here" from path 1/1 to 1/2; it is still found because its
    // title is the same.
    serve("/harbour", "Harbour", {{"new", "http://c.example/n"}, {"no link here", {}}, {"linked", "http://c.example/l"}});
    reader.DownloadNews();
    EXPECT_EQ(selectedText(reader.newsTree()), "no link here");

    clickNode(reader.newsTree(), "linked");
    // "linked" no longer exists, so the selection falls back to the channel that held it.
    serve("/harbour", "Harbour", {{"new", "http://c.example/n"}});
    reader.DownloadNews();
    EXPECT_EQ(selectedText(reader.newsTree()), "Harbour") << "the item is gone; its channel is the nearest";

    // Only the weather location is left, so neither the item nor the Harbour channel exists any
    // more.
    reader.ApplyLocations({f.server.urlText("/weather")});
    reader.DownloadNews();
    EXPECT_EQ(selectedText(reader.newsTree()), "Weather") << "the channel is gone too: the first node";
}

TEST_F(TreePlaceTest, TheNodeAtTheTopOfTheViewStaysThereWhenStoriesArriveAboveIt)
{
    // Eighty stories make the tree taller than the view, so it can scroll.
    serve("/harbour", "Harbour", numberedStories("harbour ", 1, 80));
    frmMenu* tree = loadTree();
    frmMain& reader = *f.reader;
    QTreeWidget* view = tree->tvwMenu();
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0) << "the tree must be long enough to scroll";

    view->scrollToItem(nodeWithText(tree, "harbour 40"), QAbstractItemView::PositionAtTop);
    // itemAt(0, 0) is the node in the top row of the viewport.
    ASSERT_EQ(view->itemAt(0, 0)->text(0), "harbour 40");
    // From -4 to 0 adds five stories above "harbour 40"; it stays in the top row only if the
    // scroll position moves down by those five rows.
    serve("/harbour", "Harbour", numberedStories("harbour ", -4, 80));
    reader.DownloadNews();

    view = reader.newsTree()->tvwMenu();
    EXPECT_EQ(view->itemAt(0, 0)->text(0), "harbour 40");
    EXPECT_EQ(selectedText(reader.newsTree()), "Harbour") << "nothing was chosen: the first node, as on start";
}

// The first download fills an empty tree channel by channel; each arrives unfolded.
TEST_F(TreePlaceTest, ChannelsArrivingOneByOneDuringTheFirstDownloadComeUnfolded)
{
    f.storeLocations({f.serveFixture("rss20.xml", 150), f.serveFixture("rss092.xml", 150)});
    // The reader is created without loading, so the Progress connection is in place before Load
    // starts the first download.
    frmMain& reader = f.create();
    QList<bool> expandedOnArrival;
    // On each progress step, a zero-delay timer puts the look at the tree off until the event loop
    // has handled that step.
    QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader, [&] {
        QTimer::singleShot(0, &reader, [&] {
            // Records only the first moment exactly one channel is in the tree; the isEmpty check
            // ignores every later progress step.
            if (reader.newsTree() && reader.newsTree()->tvwMenu()->topLevelItemCount() == 1 && expandedOnArrival.isEmpty())
                expandedOnArrival.append(reader.newsTree()->tvwMenu()->topLevelItem(0)->isExpanded());
        });
    });
    reader.Load();
    // For this list to hold a value, Load must run the event loop while it downloads; otherwise
    // the zero-delay timers never fire before this check.
    ASSERT_EQ(expandedOnArrival, QList<bool>{true});
    for (int c = 0; c < reader.newsTree()->tvwMenu()->topLevelItemCount(); ++c)
        EXPECT_TRUE(reader.newsTree()->tvwMenu()->topLevelItem(c)->isExpanded());
}

} // namespace
