#pragma once

#include "model/clsNews.h"

#include <QString>

class frmMenu;

namespace reader {

// The news the tree shows, as copies of the channels it was filled from: a
// node names what it shows even while a download rebuilds the collection
// underneath, until the tree is filled anew.
class TreePlace;

class PublishedNews {
public:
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

private:
    void fill(frmMenu* tree, const TreePlace& place) const;
    void addChannelNodes(int position, frmMenu* tree) const;

    model::ChannelCollection shown_;
};

} // namespace reader
