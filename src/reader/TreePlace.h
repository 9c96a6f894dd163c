// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

#include <QSet>
#include <QString>

#include <optional>

class frmMenu;

namespace reader {

// A node named by what it shows rather than by its path, which a rebuild
// renumbers: its channel's location, and for an item its link (its title
// when it has none).
struct NodeName {
    QString location;  // case-folded
    QString item;      // empty: the channel itself
};

// Where the user was in the news tree: the channels folded away, the node
// selected and the node at the top of the view. Taken before the tree is
// filled anew and put back afterwards for what is still there, so a rebuild
// neither unfolds every channel nor jumps to the top.
class TreePlace {
public:
    // The place `tree` shows, its nodes standing for `shown` (none: no place).
    static TreePlace take(const frmMenu* tree, const model::ChannelCollection& shown);
    // Puts the place back on `tree`, filled from `shown`; a tree without a
    // place, or whose selected node is gone, selects a node without choosing it.
    void restore(frmMenu* tree, const model::ChannelCollection& shown) const;

private:
    QSet<QString> folded_;
    std::optional<NodeName> selected_;
    std::optional<NodeName> top_;
};

} // namespace reader
