// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/clsNewsChannel.h"
#include "platform/FeedRepair.h"

#include <QFile>
#include <gtest/gtest.h>

using model::clsNewsChannel;
using modeltest::errorFrom;
using modeltest::fixture;

namespace {

// Each fixture (tests/fixtures/feeds/mistakes) is one clean feed of two items
// with a single everyday mistake in it; the first item shows what is left of
// the text the mistake sat in.
struct ForgivenCase {
    // The expected first item of a fixture after its mistake is forgiven.
    const char* file;
    const char* title;
    const char* url;
    const char* description;
};

// Only the first item differs between fixtures. In the query case the ampersands survive as plain
// text in the URL, and in the last case the ampersands before non-names stay literal in the title.
const ForgivenCase forgivenCases[] = {
    {"blank_line_before_declaration.xml", "Sluice opened", "http://millpond.example/sluice", ""},
    {"spaces_before_declaration.xml", "Sluice opened", "http://millpond.example/sluice", ""},
    {"bom_then_spaces.xml", "Sluice opened", "http://millpond.example/sluice", ""},
    {"nul_in_title.xml", "Sluice opened", "http://millpond.example/sluice", ""},
    {"control_characters.xml", "Sluice opened", "http://millpond.example/sluice", "level rising & falling"},
    {"bare_ampersand_in_query.xml", "Sluice opened", "http://millpond.example/sluice?day=1&gate=2&hour=3", ""},
    {"ampersand_before_non_name.xml", "Sluice & weir opened; R&D &#x; &#12a; &1st;",
     "http://millpond.example/sluice", ""},
};

// Gives the bytes the style-sheet route is handed here. The file is read and repaired in place
// first. A failed open records a failure and yields empty bytes.
QByteArray repairedFixture(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    platform::repairFeedMistakes(bytes);
    return bytes;
}

// Every fixture shares the channel title and the second item, so these parts prove the rest of the
// feed survived the mistake.
void expectForgiven(const clsNewsChannel& channel, const ForgivenCase& c)
{
    EXPECT_EQ(channel.Title(), "Mill Pond Weekly");
    // An ASSERT here keeps the at(1) below from running on a list with fewer than two items.
    ASSERT_EQ(channel.Count(), 2);
    const model::clsNewsItem& first = channel.Items().at(0);
    EXPECT_EQ(first.Title().toStdString(), c.title);
    EXPECT_EQ(first.URL().toStdString(), c.url);
    EXPECT_EQ(first.Description().toStdString(), c.description);
    EXPECT_EQ(channel.Items().at(1).Title(), "Ducks return");
}

TEST(ChannelForgivenMistakes, AFetchedFeedWithAnEverydayMistakeLoadsWithItsItems)
{
    for (const ForgivenCase& c : forgivenCases) {
        const QString location = fixture(QStringLiteral("feeds/mistakes/") + c.file);
        SCOPED_TRACE(location.toStdString());
        clsNewsChannel fetched;
        // errorFrom turns a thrown NewsError into a value, so the failure can print its
        // description instead of ending the test. Load must also return true.
        const auto error = errorFrom([&] { EXPECT_TRUE(fetched.Load(location, 1)); });
        ASSERT_FALSE(error) << error->description().toStdString();
        expectForgiven(fetched, c);

        clsNewsChannel throughSheet;
        // The style-sheet route is fed bytes repaired beforehand, so both routes are checked from
        // the same corrected text.
        ASSERT_TRUE(throughSheet.LoadThroughStyleSheet(repairedFixture(location), location, 1));
        expectForgiven(throughSheet, c);
    }
}

TEST(ChannelForgivenMistakes, OtherMistakesKeepTheLoadError)
{
    // Mistakes outside the forgiven set, which must still make Load throw.
    for (const char* file : {"mismatched_tags.xml", "cut_short.xml", "ampersand_in_tag_name.xml"}) {
        const QString location = fixture(QStringLiteral("feeds/mistakes/") + file);
        SCOPED_TRACE(location.toStdString());
        const auto error = errorFrom([&] {
            clsNewsChannel channel;
            // The return value is ignored; only whether Load throws matters here.
            channel.Load(location, 1);
        });
        ASSERT_TRUE(error);
        // The message must begin with this prefix and its CR LF, so further text may follow.
        EXPECT_TRUE(error->description().startsWith("Failed to load document\r\n"))
            << error->description().toStdString();
    }
}

} // namespace
