// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace windows {

// What the reader knows of one feed of the list.
struct FeedStatus {
    QString title;    // its channel's title as text; empty when none is loaded
    QString failure;  // why its last download failed; empty when it did not
};

// The statuses of `locations`, one for each in their order. Asked for all
// the rows at once, so that the answer costs one pass over what the reader
// knows, however long the list.
using FeedStatusLookup = std::function<QList<FeedStatus>(const QStringList& locations)>;

} // namespace windows
