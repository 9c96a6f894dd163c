// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/KeyedCollection.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

using model::KeyedCollection;

namespace {

// Iterating the collection yields its values, not its keys, in the order it holds them.
QStringList valuesOf(const KeyedCollection<QString>& collection)
{
    QStringList values;
    for (const QString& value : collection)
        values.append(value);
    return values;
}

TEST(KeyedCollection, KeysIgnoreLetterCaseAndStandOnlyOnce)
{
    KeyedCollection<QString> locations;
    EXPECT_TRUE(locations.add("http://Example.org/Feed", "first"));
    // Keys compare without letter case: the second add returns false and "first" stays in place.
    EXPECT_FALSE(locations.add("HTTP://EXAMPLE.ORG/FEED", "second"));
    EXPECT_TRUE(locations.add("http://example.org/other", "third"));

    EXPECT_EQ(valuesOf(locations), QStringList({"first", "third"}));
    ASSERT_NE(locations.find("http://example.org/feed"), nullptr);
    EXPECT_EQ(*locations.find("http://example.org/feed"), "first");
    // keyAt gives the key as it was first added, not a folded form.
    EXPECT_EQ(locations.keyAt(0), "http://Example.org/Feed");  // kept as first written

    EXPECT_TRUE(locations.remove("HTTP://example.org/FEED"));
    // The entry is already gone, so a second remove under another spelling returns false.
    EXPECT_FALSE(locations.remove("http://example.org/feed"));
    EXPECT_EQ(valuesOf(locations), QStringList({"third"}));
}

TEST(KeyedCollection, KeepsInsertionOrderThroughRemovals)
{
    KeyedCollection<std::unique_ptr<int>> owned;
    for (int i = 1; i <= 5; ++i)
        owned.add(QString("k%1").arg(i), std::make_unique<int>(i));
    // removeIf is given each entry's key and value. Here it drops k2 and k4; remove then drops k1,
    // leaving 3 and 5 in their original order.
    owned.removeIf([](const auto& entry) { return *entry.value % 2 == 0; });
    owned.remove("k1");

    std::vector<int> left;
    for (const auto& value : owned)
        left.push_back(*value);
    EXPECT_EQ(left, (std::vector<int>{3, 5}));
    EXPECT_EQ(owned.count(), 2);
}

TEST(KeyedCollection, FindsByFoldedKeyAfterRemovalsShiftTheRest)
{
    KeyedCollection<QString> places;
    // The folding covers letters beyond ASCII: Ü and ü, Æ and æ, Ø and ø, Œ and œ.
    for (const QString key : {"Zürich", "STRASSE", "Ærø", "Œuvre"})
        places.add(key, key);
    EXPECT_FALSE(places.add("ZÜRICH", "again"));
    EXPECT_FALSE(places.add("æRØ", "again"));
    EXPECT_TRUE(places.remove("zürich"));
    // This predicate compares the stored key exactly with ==, so it matches only the spelling that
    // was added.
    places.removeIf([](const auto& entry) { return entry.key == "Ærø"; });

    EXPECT_EQ(valuesOf(places), QStringList({"STRASSE", "Œuvre"}));
    ASSERT_NE(places.find("œUVRE"), nullptr);
    EXPECT_EQ(*places.find("œUVRE"), "Œuvre");
    EXPECT_EQ(*places.find("strasse"), "STRASSE");
    // Lookups still work after the removals have shifted the remaining entries to new positions.
    EXPECT_EQ(places.find("Ærø"), nullptr);
    EXPECT_TRUE(places.add("ærø", "back"));  // a removed key may come back
    // After Zürich and Ærø were removed, STRASSE and Œuvre hold positions 0 and 1, so the re-added
    // key lands at 2.
    EXPECT_EQ(places.keyAt(2), "ærø");
}

} // namespace
