// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TreeFoldAhead.h"

#include <QTreeWidget>

namespace windows {

TreeFoldAhead::TreeFoldAhead(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> fold)
    : tree_(tree)
    , fold_(std::move(fold))
{
    slices_.setInterval(0);
    connect(&slices_, &QTimer::timeout, this, [this] { foldSlice(); });
}

void TreeFoldAhead::resume()
{
    if (!slices_.isActive())
        slices_.start();
}

void TreeFoldAhead::restart()
{
    channel_ = 0;
    item_ = -1;
    resume();
}

QTreeWidgetItem* TreeFoldAhead::nodeAtCursor() const
{
    QTreeWidgetItem* channel = tree_->topLevelItem(channel_);
    return item_ < 0 ? channel : channel->child(item_);
}

void TreeFoldAhead::foldSlice()
{
    for (int visited = 0; visited < SliceNodes; ++visited) {
        if (channel_ >= tree_->topLevelItemCount()) {
            slices_.stop();  // until nodes are added
            return;
        }
        if (QTreeWidgetItem* node = nodeAtCursor()) {
            fold_(node);
            ++item_;
        } else {
            ++channel_;
            item_ = -1;
        }
    }
}

void TreeFoldAhead::finish()
{
    // From the top: an item added to a channel the walk had passed is
    // folded too; nodes already folded cost a look each.
    for (int c = 0; c < tree_->topLevelItemCount(); ++c) {
        QTreeWidgetItem* channel = tree_->topLevelItem(c);
        fold_(channel);
        for (int i = 0; i < channel->childCount(); ++i)
            fold_(channel->child(i));
    }
    channel_ = tree_->topLevelItemCount();
    item_ = -1;
    slices_.stop();
}

} // namespace windows
