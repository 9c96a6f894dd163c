// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

#include <QString>
#include <QStringList>

class frmMenu;

namespace platform {
class ReadState;
}

namespace reader {

// The news the tree shows, as copies of the channels it was filled from: a
// node names what it shows even while a download rebuilds the collection
// underneath, until the tree is filled anew.
class TreePlace;

class PublishedNews {
public:
    // What tells new items from read ones; none: every item counts as new.
    // It must outlive this object.
    void setReadState(platform::ReadState* state) { readState_ = state; }
    // Takes copies of `channels` and fills `tree` with them anew (no tree:
    // only the copies are taken).
    void publish(const model::ChannelCollection& channels, frmMenu* tree);
    // Adds the channels of `channels` past the ones shown, in their order,
    // without touching the nodes there: for a collection that is filled
    // from empty, one channel after another.
    void appendArrived(const model::ChannelCollection& channels, frmMenu* tree);
    // Fills `tree` anew from the copies (the tree window came back). Both
    // fills keep the tree's place (folded channels, selection, scrolling)
    // for the channels and items still there, and choose no node.
    void refill(frmMenu* tree) const;
    // What the path names among the copies, as clsNews::GetItemByPath
    // (and with its errors).
    model::NewsObject find(const QString& path) const;
    // The copies, in the order shown.
    const model::ChannelCollection& channels() const { return shown_; }
    bool isEmpty() const { return shown_.isEmpty(); }

    // How many items of the copies are new.
    int newCount() const;
    // Marks read the item `path` names, or every item of the channel it
    // names; the tree's fonts and counts follow.
    void markRead(const QString& path, frmMenu* tree);
    // Marks read the channel of the node `path`, item or channel.
    void markChannelRead(const QString& path, frmMenu* tree);
    void markAllRead(frmMenu* tree);
    // Makes the item `path` names new again; a channel's path does nothing.
    void markNew(const QString& path, frmMenu* tree);

private:
    void fill(frmMenu* tree, const TreePlace& place) const;
    void addChannelNodes(int position, frmMenu* tree) const;
    // Each identity of the channel's items, in their order.
    QStringList identities(int position) const;
    QStringList allIdentities() const;
    // The item `path` names, or null (a channel, or nothing).
    const model::clsNewsItem* itemAt(const QString& path) const;
    bool isNew(const QString& identity) const;
    // Sets the fonts and count of the channel's nodes from the read state.
    void showNewState(int position, frmMenu* tree) const;
    // The position of the channel a path (channel or item) falls in; -1 when none.
    int channelPosition(const QString& path) const;
    void keepSeen() const;

    model::ChannelCollection shown_;
    platform::ReadState* readState_ = nullptr;
};

} // namespace reader
