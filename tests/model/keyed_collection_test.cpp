#include "model/KeyedCollection.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

using model::KeyedCollection;

namespace {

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
    EXPECT_FALSE(locations.add("HTTP://EXAMPLE.ORG/FEED", "second"));
    EXPECT_TRUE(locations.add("http://example.org/other", "third"));

    EXPECT_EQ(valuesOf(locations), QStringList({"first", "third"}));
    ASSERT_NE(locations.find("http://example.org/feed"), nullptr);
    EXPECT_EQ(*locations.find("http://example.org/feed"), "first");
    EXPECT_EQ(locations.keyAt(0), "http://Example.org/Feed");  // kept as first written

    EXPECT_TRUE(locations.remove("HTTP://example.org/FEED"));
    EXPECT_FALSE(locations.remove("http://example.org/feed"));
    EXPECT_EQ(valuesOf(locations), QStringList({"third"}));
}

TEST(KeyedCollection, KeepsInsertionOrderThroughRemovals)
{
    KeyedCollection<std::unique_ptr<int>> owned;
    for (int i = 1; i <= 5; ++i)
        owned.add(QString("k%1").arg(i), std::make_unique<int>(i));
    owned.removeIf([](const auto& entry) { return *entry.value % 2 == 0; });
    owned.remove("k1");

    std::vector<int> left;
    for (const auto& value : owned)
        left.push_back(*value);
    EXPECT_EQ(left, (std::vector<int>{3, 5}));
    EXPECT_EQ(owned.count(), 2);
}

} // namespace
