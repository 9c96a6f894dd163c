// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SettingsStore.h"
#include "platform/desktop/DeferredUnload.h"
#include "windows/NodeIndex.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace windows {
class TreeFoldAhead;
}

// The news tree: a small tool window beside the reader listing one node per
// channel and per item, each keyed and tagged with its path. Choosing a node
// (click, Enter or Space) announces the node's tag; the reader shows it.
// Moving the selection with the keys chooses the node moved to once the
// keys rest a moment, so running down a list shows only where it stops.
//
// Closing it with the close box (or the reader unloading it) saves its
// placement and deletes it once no call of its own is on the stack; Esc only
// hides it.
//
// A find box above the tree (Ctrl+F puts the keyboard there, Escape there
// empties it) narrows the tree as the user types: an item stays when its
// text holds the phrase, a channel when it or one of its items does, and all
// of a channel's items stay when the channel's own text holds it. Emptying
// the box shows every node again, folded and selected as before.
class frmMenu : public QWidget {
    Q_OBJECT
public:
    // Placed from "frmMenuPos" in `store`, or docked inside the right edge of
    // `owner` (the reader) when there is no saved placement.
    explicit frmMenu(platform::SettingsStore store, QWidget* owner = nullptr);
    ~frmMenu() override;

    // The tag of the node chosen last; empty until one is chosen.
    QString URL() const { return url_; }
    QTreeWidget* tvwMenu() const { return tvwMenu_; }
    QLineEdit* findBox() const { return findBox_; }

    // Removes every node.
    void clearNodes();
    // Adds a node at the end of the top level (no parent: expanded and bold)
    // or as `parent`'s last child. Its key and tag are `key`. A key already
    // in the tree is refused: null, nothing added. `text` is plain text: the
    // node shows it cut to platform::ShownTitleLength characters, its
    // tooltip up to platform::FullTitleLength. A find looks through `text`
    // and the start of `description` (markup), folded at the first find.
    QTreeWidgetItem* addNode(const QString& text, const QString& key, QTreeWidgetItem* parent = nullptr,
                             const QString& description = {});
    // Shows a channel node as an earlier copy: greyed, `reason` in its tool tip.
    void markStale(QTreeWidgetItem* node, const QString& reason);
    // Shows an item node as new (bold) or read.
    void showItemNew(QTreeWidgetItem* node, bool isNew);
    // Shows how many of a channel's items are new: bold while there are
    // any, and the number in its tool tip.
    void showNewCount(QTreeWidgetItem* channelNode, int newItems);
    // The node keyed `key`, or null; a lookup, not a walk over the tree.
    QTreeWidgetItem* nodeByKey(const QString& key) const;
    // Selects the node keyed `key` without choosing it; false when there is none.
    bool selectNodeByKey(const QString& key);
    // Selects the first node without choosing it.
    void selectFirstNode();
    // The key of the selected node, and of the node at the top of the view; empty when there is none.
    QString selectedKey() const;
    QString topKey() const;
    // Scrolls the node keyed `key`, if there is one, to the top of the view.
    void scrollNodeToTop(const QString& key);
    // How long the keys must rest before the node moved to is chosen.
    void setMoveShowDelay(std::chrono::milliseconds delay) { moveShow_.setInterval(delay); }
    // What Escape in the tree does first: `stop` returns true when it stopped
    // something (a download); only otherwise does Escape hide the window.
    void setEscapeStops(std::function<bool()> stop) { escapeStops_ = std::move(stop); }
    // Adds `action` to the context menu of the tree's nodes. The node the
    // menu is asked for becomes the selected one (not chosen) before the
    // menu shows: the action reads it through selectedKey().
    void addNodeAction(QAction* action);
    // Shows the window above its owner without taking the focus from it.
    void activate();
    // Shows the window and puts the keyboard in the tree.
    void focusTree();
    // Shows the window and puts the keyboard in the find box, its phrase
    // selected so that typing replaces it.
    void focusFindBox();
    // True while nodes are still being readied for a find in idle time.
    bool foldingAhead() const;

    // The outer rectangle, in pixels, of the window docked inside the right
    // edge of `owner` as it stands (maximised or not): as wide as the docked
    // placement, as tall as the owner's client area, level with its bottom.
    static QRect dockedFrame(const QWidget* owner);
    // True while the window is shown docked inside the right edge of an
    // owner whose client area is `ownerClient`: level with its right edge (a
    // pixel or two aside, frames differ) and beside its client area. Told
    // by the client areas, which the window system reports at once, where
    // frames come late.
    bool isDockedIn(const QRect& ownerClient) const;
    // Moves and sizes the window so that its outer rectangle is `frame`.
    void moveFrameTo(const QRect& frame);
    // Chooses `node`: remembers its tag as URL and announces it.
    void chooseNode(QTreeWidgetItem* node);
    // Saves the placement and deletes the window once it is free to go.
    void unload();

signals:
    // A node was chosen; `path` is its tag.
    void nodeChosen(const QString& path);
    // The user asked to mark read the channel of the node keyed `key`,
    // every item, or to make the item keyed `key` new again.
    void markChannelReadRequested(const QString& key);
    void markAllReadRequested();
    void markNewRequested(const QString& key);
    // The window has been unloaded (close box or unload()).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOnLoad(QWidget* owner);
    void addNewStateActions();
    void showNodeMenu(const QPoint& position);
    bool runNodeActionKey(const QKeyEvent* event);
    void buildFindBox();
    void foldAhead();
    void applyFind();
    void movedByKey();
    void savePlacement();

    platform::SettingsStore store_;
    platform::desktop::DeferredUnload unload_{this};
    QTreeWidget* tvwMenu_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    // Nodes added while a phrase stands are narrowed once the adding is done.
    QTimer refind_;
    // Nodes readied for a find while the program is idle.
    std::unique_ptr<windows::TreeFoldAhead> foldAhead_;
    NodeIndex nodesByKey_;
    QList<QAction*> nodeActions_;
    std::function<bool()> escapeStops_;
    QString url_;
    QTimer moveShow_;
    QMenu* nodeMenu_ = nullptr;
};
