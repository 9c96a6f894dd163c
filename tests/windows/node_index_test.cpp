// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/NodeIndex.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <deque>

namespace {

// Every key is found again as the node it was given, whether the arrays or
// the hash hold it; keys that only look like paths are keys of their own.
TEST(NodeIndex, FindsEveryKeyAsItWasGiven)
{
    const QString keys[] = {
        "1/", "1/1", "1/2", "7/", "7/12", "12/3",  // news paths, in any order
        "07/", "7/012", "7", "/1", "x/1", "1/x", "1//", "", "-1/2", "1/2/3",  // other keys
        "1/99999999", "5000/1", "1234567890/",  // paths beyond any array
    };
    std::deque<QTreeWidgetItem> nodes(std::size(keys));
    NodeIndex index;
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        ASSERT_FALSE(index.contains(keys[i])) << keys[i].toStdString();
        index.insert(keys[i], &nodes[i]);
    }
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(index.find(keys[i]), &nodes[i]) << keys[i].toStdString();
    for (const QString missing : {"2/", "1/3", "7/11", "12/", "13/1", "8/"})
        EXPECT_EQ(index.find(missing), nullptr) << missing.toStdString();
}

// A key too far out for the arrays when it came stays found after they
// have grown past it, and a fill after clear() starts from nothing.
TEST(NodeIndex, KeepsAFarKeyWhenTheArraysGrowAndForgetsAllOnClear)
{
    std::deque<QTreeWidgetItem> nodes(3000);
    NodeIndex index;
    index.insert("1/1500", &nodes[0]);
    for (int i = 1; i < 2000; ++i) {
        if (i != 1500)
            index.insert(QStringLiteral("1/%1").arg(i), &nodes[i]);
    }
    EXPECT_EQ(index.find("1/1500"), &nodes[0]);
    EXPECT_EQ(index.find("1/1999"), &nodes[1999]);
    index.clear();
    EXPECT_EQ(index.find("1/1500"), nullptr);
    EXPECT_EQ(index.find("1/1"), nullptr);
}

} // namespace
