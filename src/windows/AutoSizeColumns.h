// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTreeView;

namespace windows {

// Makes every column of a list in report view as wide as the wider of its
// header and its widest entry, counting every row, not only the visible ones.
void AutoSizeColumns(QTreeView* list);

} // namespace windows
