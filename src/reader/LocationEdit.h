// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace reader {

// One confirmed edit of the feed list: the list a dialog opened with and the
// list the user left in it. Applied to the list as it stands by then, it
// takes out what the user removed and appends what the user added, so an
// edit made elsewhere meanwhile is not undone; applied to the very list it
// opened with, it gives the user's list, in the user's order.
struct LocationEdit {
    QStringList before;
    QStringList after;

    QStringList appliedTo(const QStringList& current) const;
};

} // namespace reader
