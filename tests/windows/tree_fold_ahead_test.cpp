// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nodes of the news tree readied for a find in idle time, a slice at a time.

#include "windows/TreeFoldAhead.h"

#include <QCoreApplication>
#include <QHash>
#include <QTreeWidget>

#include <gtest/gtest.h>

using windows::TreeFoldAhead;

namespace {

// The fixture records each node handed to the callback, both in visit order and as a count per
// node. Tests can then check the order and that no node is visited twice.
class TreeFoldAheadTest : public ::testing::Test {
protected:
    // `items` items under a new channel at the end of the tree.
    QTreeWidgetItem* addChannel(int items)
    {
        // Channels are named by their 1-based position and items as "channel/item"; for example,
        // the third channel's second item is "3/2".
        auto* channel = new QTreeWidgetItem(&tree, {QString::number(tree.topLevelItemCount() + 1)});
        for (int i = 0; i < items; ++i)
            new QTreeWidgetItem(channel, {channel->text(0) + "/" + QString::number(i + 1)});
        return channel;
    }

    // This counts channels plus their direct children, since the trees built here are only two
    // levels deep.
    int nodes() const
    {
        int count = tree.topLevelItemCount();
        for (int c = 0; c < tree.topLevelItemCount(); ++c)
            count += tree.topLevelItem(c)->childCount();
        return count;
    }

    // Events are pumped until nothing is pending. The cap of 1000 rounds makes a walk that never
    // ends fail the test instead of hanging it.
    void idle()
    {
        for (int round = 0; round < 1000 && folding.pending(); ++round)
            QCoreApplication::processEvents();
    }

    // Each node visited exactly once, none missed.
    void expectEveryNodeVisitedOnce() const
    {
        // The number of visits equals the node count and every count is 1, so no node was missed
        // or repeated.
        EXPECT_EQ(visited.size(), nodes());
        for (auto count = visits.cbegin(); count != visits.cend(); ++count)
            EXPECT_EQ(count.value(), 1) << count.key()->text(0).toStdString();
    }

    QTreeWidget tree;
    QList<QTreeWidgetItem*> visited;
    QHash<QTreeWidgetItem*, int> visits;
    // This member is declared after tree and the record lists, so they are constructed before
    // folding and destroyed after it.
    TreeFoldAhead folding{&tree, [this](QTreeWidgetItem* node) {
                              visited.append(node);
                              ++visits[node];
                          }};
};

// The first channel holds SliceNodes + 1 nodes, so the first slice ends inside it. One event pass
// must visit exactly SliceNodes nodes. After idle, the order must be each channel followed by its
// children, including the empty middle channel.
TEST_F(TreeFoldAheadTest, IdleTimeVisitsEveryNodeInTreeOrderASliceAtATime)
{
    addChannel(TreeFoldAhead::SliceNodes);  // a slice ends inside a channel
    addChannel(0);
    addChannel(3);
    folding.resume();

    QCoreApplication::processEvents();
    EXPECT_EQ(visited.size(), TreeFoldAhead::SliceNodes) << "the event loop has its turn between slices";
    idle();

    EXPECT_FALSE(folding.pending());
    expectEveryNodeVisitedOnce();
    QList<QTreeWidgetItem*> treeOrder;
    for (int c = 0; c < tree.topLevelItemCount(); ++c) {
        treeOrder.append(tree.topLevelItem(c));
        for (int i = 0; i < tree.topLevelItem(c)->childCount(); ++i)
            treeOrder.append(tree.topLevelItem(c)->child(i));
    }
    EXPECT_EQ(visited, treeOrder);
}

TEST_F(TreeFoldAheadTest, ChannelsAddedLaterAreVisitedWhenResumed)
{
    addChannel(2);
    folding.resume();
    idle();
    // A channel added after the walk has ended is reached only on the next resume. The nodes
    // already visited must not be visited again.
    addChannel(2);
    folding.resume();
    idle();
    expectEveryNodeVisitedOnce();
}

TEST_F(TreeFoldAheadTest, AnEmptiedTreeIsWalkedFromTheTopAgain)
{
    addChannel(5);
    folding.resume();
    idle();
    // After the tree is cleared and the records reset, restart rather than resume walks from the
    // top, so the single new channel is visited.
    tree.clear();
    visited.clear();
    visits.clear();
    addChannel(1);
    folding.restart();
    idle();
    expectEveryNodeVisitedOnce();
}

TEST_F(TreeFoldAheadTest, FinishingVisitsWhatTheWalkHadNotReachedOrHadPassed)
{
    // Two channels of SliceNodes children each are added, and one event pass takes the first
    // slice, leaving most of the tree unvisited.
    QTreeWidgetItem* first = addChannel(TreeFoldAhead::SliceNodes);
    addChannel(TreeFoldAhead::SliceNodes);
    folding.resume();
    QCoreApplication::processEvents();
    // An item added behind the walk, which will not come back for it.
    auto* late = new QTreeWidgetItem(first, {"late"});

    // finish visits everything left in one call, the unreached nodes and the late item alike, and
    // leaves nothing pending.
    folding.finish();

    EXPECT_FALSE(folding.pending());
    EXPECT_EQ(visits.value(late), 1);
    // visits is keyed by node, so its size equal to nodes() means every node, late included,
    // received a visit.
    EXPECT_EQ(visits.size(), nodes()) << "every node visited";
}

} // namespace
