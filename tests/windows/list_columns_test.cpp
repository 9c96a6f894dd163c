// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/AutoSizeColumns.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(AutoSizeColumns, EachColumnTakesTheWiderOfHeaderAndWidestEntryCountingRowsOutOfView)
{
    QTreeWidget list;
    list.resize(200, 100);
    list.setHeaderLabels({QStringLiteral("A rather wide header"), QStringLiteral("B")});
    // 2000 rows in a 100-pixel-high list, so row 1999 is far out of view and must still be
    // measured.
    for (int row = 0; row < 2000; ++row)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const QString widest = QString(60, u'W');
    list.topLevelItem(1999)->setText(1, widest);
    list.show();

    windows::AutoSizeColumns(&list);

    // Column 0 holds only "a", so its width comes from the header hint and stays within 20 pixels
    // of it.
    EXPECT_GE(list.columnWidth(0), list.header()->sectionSizeHint(0));
    EXPECT_LT(list.columnWidth(0), list.header()->sectionSizeHint(0) + 20) << "the header decides";
    // Column 1's width comes from the 60 W's, which are only in the last row.
    EXPECT_GE(list.columnWidth(1), list.fontMetrics().horizontalAdvance(widest))
        << "the last row decides, though out of view";
}
