// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace windows {

// Readies a tree of channels and their items for a find while the program
// is idle: a zero timer visits a slice of nodes at a time, in tree order,
// so the event loop stays responsive and, by the time the user asks for a
// find, there is little or nothing left to do. Nodes added later are
// visited when it is resumed; a node visited twice must cost nothing more.
class TreeFoldAhead : public QObject {
public:
    TreeFoldAhead(QTreeWidget* tree, std::function<void(QTreeWidgetItem*)> fold);

    // Goes on (or starts over after restart) at the next idle moment.
    void resume();
    // The tree was emptied: the walk begins again from the top.
    void restart();
    // Visits every node at once, now (the user wants the find).
    void finish();
    // True while there are nodes the walk has not reached yet.
    bool pending() const { return slices_.isActive(); }

    // How many nodes a slice visits: a few milliseconds' work.
    static constexpr int SliceNodes = 2048;

private:
    void foldSlice();
    // The node at the cursor, or null past a channel's last item.
    QTreeWidgetItem* nodeAtCursor() const;

    QTreeWidget* tree_;
    std::function<void(QTreeWidgetItem*)> fold_;
    QTimer slices_;
    // The next node: channel `channel_`'s item `item_`, the channel itself at -1.
    int channel_ = 0;
    int item_ = -1;
};

} // namespace windows
