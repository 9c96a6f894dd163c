// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/AutoSizeColumns.h"

#include <QHeaderView>
#include <QTreeView>

namespace windows {

void AutoSizeColumns(QTreeView* list)
{
    QHeaderView* header = list->header();
    // A stretched last column would ignore the width set here.
    header->setStretchLastSection(false);
    header->setResizeContentsPrecision(-1);
    for (int column = 0; column < header->count(); ++column)
        list->resizeColumnToContents(column);
}

} // namespace windows
