// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

using model::clsNews;
using model::clsNewsChannel;
using model::clsNewsItem;
using model::NewsObject;

namespace {

// Three channels: "first" and "second" with the given item counts as
// channels 1 and 2, and "twin" loaded later under index 1 again.
class NewsPaths : public ::testing::Test {
protected:
    // Channel "twin" is loaded last but under index 1 again, so paths starting "1/" have two
    // candidate channels, and the cases below expect the one loaded first to win.
    void SetUp() override
    {
        add("first", 1, 2);
        add("second", 2, 4);
        add("twin", 1, 1);
    }

    // A failed ASSERT here returns only from add, not from SetUp, so the test is marked failed but
    // SetUp still goes on to load the remaining channels.
    void add(const QString& title, int index, int items)
    {
        QStringList itemFields;
        // Items are numbered from 1, to match item numbers in paths: channel "second" gets items
        // "second 1" to "second 4", so "2/3" should name "second 3".
        for (int i = 1; i <= items; ++i)
            itemFields.append(QString("%1 %2|http://%1/%2|").arg(title).arg(i));
        platform::XmlDocument feed;
        ASSERT_TRUE(feed.loadXml(modeltest::rssFeed(title, itemFields)));
        ASSERT_TRUE(news.LoadChannel("http://" + title + "/feed", index, feed.documentElement()));
    }

    // "channel <title>", "item <title>" or "nothing".
    QString describe(const NewsObject& found) const
    {
        // NewsObject is a std::variant, so get_if yields a pointer only for the alternative it
        // actually holds; any other alternative is reported as "nothing".
        if (const auto* channel = std::get_if<clsNewsChannel*>(&found))
            return "channel " + (*channel)->Title();
        if (const auto* item = std::get_if<clsNewsItem*>(&found))
            return "item " + (*item)->Title();
        return "nothing";
    }

    clsNews news;
};

TEST_F(NewsPaths, PathsFindChannelsAndItems)
{
    // Item numbers count from 1, so "2/0" finds nothing. A part of only spaces or nothing after
    // the channel leaves the channel as the answer. Spaces around a number are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"2/", "channel second"},
        {"2", "channel second"},
        {"2/3", "item second 3"},
        {"1/2", "item first 2"},
        {"2/99", "nothing"},
        {"2/0", "nothing"},
        {"9/1", "nothing"},
        {"9/x", "nothing"},          // no channel 9: the item part is never read
        {"2/3/4", "channel second"},  // three parts name the channel
        {"2//", "channel second"},
        {"1/", "channel first"},      // the first loaded of two channels numbered 1
        {" 2 / 3 ", "item second 3"},
    };
    // The path is streamed into each failure message, so a failing row identifies itself.
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(describe(news.GetItemByPath(path)), expected) << "path '" << path << "'";
}

// These paths do not return "nothing". GetItemByPath raises an error whose number tells a
// non-number part (TypeMismatch) from one too large to hold (Overflow).
TEST_F(NewsPaths, APartThatIsNotAWholeNumberFailsToTheCaller)
{
    const std::pair<const char*, int> cases[] = {
        {"", model::newserr::TypeMismatch},
        {"/", model::newserr::TypeMismatch},
        {"x/1", model::newserr::TypeMismatch},
        {"2/x", model::newserr::TypeMismatch},
        {"1.5/", model::newserr::TypeMismatch},
        {"2/3x", model::newserr::TypeMismatch},
        {"99999999999/", model::newserr::Overflow},
        {"2/99999999999", model::newserr::Overflow},
    };
    for (const auto& [path, number] : cases) {
        // The lambda discards the lookup result; errorFrom reports whatever error the call raised,
        // or none.
        const auto error = modeltest::errorFrom([&] { news.GetItemByPath(path); });
        ASSERT_TRUE(error) << "path '" << path << "'";
        EXPECT_EQ(error->number(), number) << "path '" << path << "'";
        // Every row must report the same source, whichever part of the path was bad.
        EXPECT_EQ(error->source(), "News.GetItemByPath");
    }
}

} // namespace
