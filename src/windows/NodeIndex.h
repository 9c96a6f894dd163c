// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

#include <vector>

class QTreeWidgetItem;

// The news tree's nodes by key, each found in constant time. The tree keys
// its nodes by news path ("7/" for a channel, "7/12" for its twelfth item):
// such keys index arrays by their numbers, a pointer a node, where a hash of
// 100,000 texts would cost time to fill and memory to hold. Any other key
// goes into a hash.
class NodeIndex {
public:
    // The node keyed `key`, or null.
    QTreeWidgetItem* find(const QString& key) const;
    bool contains(const QString& key) const { return find(key) != nullptr; }
    // Keys `node` by `key`, which must not be held yet.
    void insert(const QString& key, QTreeWidgetItem* node);
    void clear();

private:
    struct Channel {
        QTreeWidgetItem* node = nullptr;
        std::vector<QTreeWidgetItem*> items;  // item n at n - 1
    };
    // Where `key` sits in the arrays; null when it is not a news path or its
    // numbers lie too far past what is held to grow the arrays for.
    QTreeWidgetItem** slot(const QString& key, bool growing);
    QTreeWidgetItem* const* slot(const QString& key) const;

    std::vector<Channel> channels_;  // channel n at n - 1
    QHash<QString, QTreeWidgetItem*> others_;
};
