// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/FeedStatus.h"

#include <QList>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace windows {

// The feed list of the settings dialog: each row holds a location in its
// first column and, beside it, the title of the channel loaded from it.
enum FeedColumn { LocationColumn = 0, TitleColumn = 1 };

// Gives `list` its two headed columns.
void setUpFeedColumns(QTreeWidget* list);
// New rows for `locations`, in order, each showing what `lookup` says of it
// (nothing beside the location when there is no lookup).
QList<QTreeWidgetItem*> feedRows(const QStringList& locations, const FeedStatusLookup& lookup);
// Shows what `lookup` says of the location `row` holds now.
void refreshFeedRow(QTreeWidgetItem* row, const FeedStatusLookup& lookup);

} // namespace windows
