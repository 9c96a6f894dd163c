// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/OpmlExport.h"
#include "model/OpmlImport.h"
#include "model/clsNews.h"
#include "platform/ErrorCodes.h"
#include "platform/XmlDocument.h"
#include "support/LoopbackServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using model::OpmlFeed;
using model::OpmlImport;
using model::OpmlSkipReason;

namespace {

// Short aliases keep the skip lists in the table rows below readable.
constexpr auto Duplicate = OpmlSkipReason::Duplicate;
constexpr auto NotWeb = OpmlSkipReason::NotWebAddress;
// Stands for any of the XML parser's own error numbers (all positive).
constexpr int AnyParserError = 1;

using Skips = std::vector<std::pair<QString, OpmlSkipReason>>;

// Reduces each skipped record to an (address, reason) pair in the order the import reported them,
// so one EXPECT_EQ checks both the addresses and their order.
Skips skipsOf(const OpmlImport& result)
{
    Skips skips;
    for (const auto& skipped : result.skipped)
        skips.emplace_back(skipped.address, skipped.reason);
    return skips;
}

QString opmlFixture(const QString& name)
{
    return modeltest::fixture("opml/" + name);
}

// held lists the addresses already in the feed list before the import. added and skipped are
// expected in document order. errorNumber uses 0 for success, AnyParserError for any positive
// parser number, and otherwise an exact value.
struct ImportCase {
    const char* name;
    const char* file;
    QStringList held;
    QStringList added;
    Skips skipped = {};
    int errorNumber = 0;  // 0: the file imports
    const char* errorContains = "";
};

class OpmlImportTable : public ::testing::TestWithParam<ImportCase> {};

// Added and skipped are compared even for refused files, whose rows expect both lists to be empty.
TEST_P(OpmlImportTable, TakesTheFeedAddressesOrRefusesTheWholeFile)
{
    const ImportCase& c = GetParam();
    const QString path = opmlFixture(c.file);
    const OpmlImport result = model::importOpmlFile(path, c.held);

    EXPECT_EQ(result.added, c.added);
    EXPECT_EQ(skipsOf(result), c.skipped);
    if (c.errorNumber == 0) {
        EXPECT_TRUE(result.ok) << result.errorDescription.toStdString();
        EXPECT_EQ(result.errorNumber, 0);
        return;
    }
    EXPECT_FALSE(result.ok);
    // The parser's own numbers are not fixed by these rows, so only their sign is checked.
    if (c.errorNumber == AnyParserError)
        EXPECT_GT(result.errorNumber, 0);
    else
        EXPECT_EQ(result.errorNumber, c.errorNumber);
    // A refusal must name the file it was about and carry the row's fragment, and the summary
    // shown to the user is then just that description.
    EXPECT_TRUE(result.errorDescription.contains(path)) << result.errorDescription.toStdString();
    EXPECT_TRUE(result.errorDescription.contains(QString::fromUtf8(c.errorContains)))
        << result.errorDescription.toStdString();
    EXPECT_EQ(result.summary(), result.errorDescription);
    EXPECT_FALSE(result.errorDescription.contains("TOP-SECRET"));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OpmlImportTable,
    ::testing::Values(
        ImportCase{"Flat", "flat.opml", {},
                   {"http://orchard.example.com/rss.xml", "https://kiln.example.org/feed?format=rss&lang=en",
                    "http://tallow.example.org/caf%C3%A9.rss"}},
        ImportCase{"NestedFoldersInDocumentOrder", "nested.opml", {},
                   {"http://kiln.example.org/rss", "http://bells.example.net/rss", "http://orchard.example.com/rss",
                    "http://bandstand.example.net/rss", "http://oddities.example.com/rss"}},
        ImportCase{"Opml1Latin1WithOutlinesWithoutAddress", "opml10.opml", {},
                   {"http://tallow.example.org/rss.xml", QString::fromUtf8("http://pottery.example.org/résumé.rdf")}},
        ImportCase{"DuplicatesInOtherLetterCase", "duplicates.opml",
                   {"http://held.example.net/FEED", "http://example.org/kiln", QString::fromUtf8("http://example.org/straße")},
                   {"http://orchard.example.com/rss", "http://example.org/STRASSE", "http://bells.example.net/rss"},
                   {{"HTTP://ORCHARD.EXAMPLE.COM/RSS", Duplicate},
                    {"http://Orchard.Example.com/rss", Duplicate},
                    {"http://HELD.example.net/feed", Duplicate},
                    {QString::fromUtf8("http://example.org/\u212Ailn"), Duplicate}}},
        ImportCase{"OnlyHttpAndHttps", "schemes.opml", {},
                   {"HTTPS://bells.example.net/rss"},
                   {{"file:///etc/passwd", NotWeb},
                    {"javascript:alert(document.cookie)", NotWeb},
                    {"/home/someone/feed.xml", NotWeb},
                    {"feed://orchard.example.com/rss", NotWeb},
                    {"http:rss.xml", NotWeb}}},
        ImportCase{"ExternalEntityInTextIsNeverRead", "external_entity_in_text.opml", {},
                   {"http://plain.example.com/rss"}},
        ImportCase{"ExternalEntityInAnAddress", "external_entity.opml", {}, {}, {}, AnyParserError, "leak"},
        ImportCase{"EntityBlowUp", "entity_blowup.opml", {}, {}, {}, platform::errc::HostileDocument,
                   "refers to the entity 'lol0'"},
        ImportCase{"Malformed", "malformed.opml", {}, {}, {}, AnyParserError, "line 5"},
        ImportCase{"AFeedIsNotOpml", "not_opml.xml", {}, {}, {}, -1,
                   "is not an OPML file: its root element is <rss>, not <opml>"},
        ImportCase{"NoBody", "no_body.opml", {}, {}, {}, -1, "is not an OPML file: it has no <body>"},
        ImportCase{"MissingFile", "missing.opml", {}, {}, {}, platform::errc::FileError, "Cannot read the file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The location collection is the judge of what counts as the same location.
TEST(OpmlImport, DuplicatesAreWhatTheLocationCollectionRefuses)
{
    // Builds the same held list as the table's duplicates row, then checks that the import agrees
    // with the collection's own add: every added address is accepted and every skipped one
    // refused.
    const QStringList held{"http://held.example.net/FEED", "http://example.org/kiln",
                           QString::fromUtf8("http://example.org/straße")};
    model::LocationCollection collection;
    for (const QString& location : held)
        collection.add(location, location);

    const OpmlImport result = model::importOpmlFile(opmlFixture("duplicates.opml"), held);
    for (const QString& address : result.added)
        EXPECT_TRUE(collection.add(address, address)) << address.toStdString();
    for (const auto& skipped : result.skipped)
        EXPECT_FALSE(collection.add(skipped.address, skipped.address)) << skipped.address.toStdString();
}

// The loop stops once the content exceeds 16 MiB, so the file is over that size by at most one
// outline plus the closing tags. The result must be TooLarge with nothing added.
TEST(OpmlImport, AFileOverTheFeedSizeCapIsRefusedUnread)
{
    QTemporaryDir dir;
    QByteArray big = "<opml version=\"2.0\"><body>";
    const QByteArray outline = "<outline type=\"rss\" xmlUrl=\"http://big.example.com/rss\"/>\n";
    while (big.size() <= 16 * 1024 * 1024)
        big += outline;
    const QString path = modeltest::writeFile(dir.path(), "big.opml", big + "</body></opml>");

    const OpmlImport result = model::importOpmlFile(path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, platform::errc::TooLarge);
    EXPECT_TRUE(result.added.isEmpty());
}

TEST(OpmlImport, SummaryCountsAddedAndSkipped)
{
    // The same seven addresses as the table row, but with only one held address. The import then
    // adds 4 and skips 3, where three held addresses gave 3 added and 4 skipped. Singular "feed"
    // is used for a count of 1.
    const OpmlImport duplicates =
        model::importOpmlFile(opmlFixture("duplicates.opml"), {"http://held.example.net/feed"});
    EXPECT_EQ(duplicates.summary(), "4 feeds added; 3 skipped as already in the list");
    const OpmlImport schemes = model::importOpmlFile(opmlFixture("schemes.opml"));
    EXPECT_EQ(schemes.summary(), "1 feed added; 5 skipped as not http or https addresses");
}

// The attributes of each outline of an exported document, in order.
std::vector<std::vector<QString>> outlineAttributes(const QString& path)
{
    // EXPECT rather than ASSERT is used here because gtest's ASSERT macros need a void function
    // and this one returns the outlines. Each entry is [type, text, title, xmlUrl] for a top-level
    // outline under body.
    platform::XmlDocument doc;
    EXPECT_TRUE(doc.loadFile(path)) << doc.parseError().reason.toStdString();
    EXPECT_EQ(doc.documentElement().attributeNode(u"version").text(), "2.0");
    std::vector<std::vector<QString>> outlines;
    for (const platform::XmlNode& outline : doc.selectNodes(u"opml/body/outline")) {
        outlines.push_back({outline.attributeNode(u"type").text(), outline.attributeNode(u"text").text(),
                            outline.attributeNode(u"title").text(), outline.attributeNode(u"xmlUrl").text()});
    }
    return outlines;
}

// The exported outline puts the title in both text and title and the location in xmlUrl. Importing
// the file back must yield the three locations unchanged and in order.
TEST(OpmlExport, SpecialCharactersRoundTrip)
{
    const QList<OpmlFeed> feeds{
        {"http://orchard.example.com/rss?a=1&b=2&amp;", "Smith & Sons <Weekly> \"Quoted\" 'single'"},
        {QString::fromUtf8("https://tallow.example.org/café/日本/\U0001F600"), QString::fromUtf8("Café ü 日本 \U0001F600")},
        {"http://bells.example.net/<rss>\"x\"'y'", "Tab\tand\nnew line"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("feeds.opml");
    ASSERT_TRUE(model::writeOpmlFile(path, feeds));

    const auto outlines = outlineAttributes(path);
    ASSERT_EQ(outlines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::vector<QString> expected{"rss", feeds[i].title, feeds[i].title, feeds[i].location};
        EXPECT_EQ(outlines[i], expected) << i;
    }
    const OpmlImport reimported = model::importOpmlFile(path);
    EXPECT_EQ(reimported.added, (QStringList{feeds[0].location, feeds[1].location, feeds[2].location}));
}

TEST(OpmlExport, CharactersXmlCannotCarryAreLeftOutNotWrittenBroken)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("feeds.opml");
    // A lone surrogate, U+0001 and U+FFFF are not allowed in XML 1.0 text, so the writer must drop
    // them, leaving "Bells" out of "Bell\x01s" plus the two others.
    const QChar loneSurrogate(char16_t(0xD800));
    ASSERT_TRUE(model::writeOpmlFile(
        path, {{"http://bells.example.net/rss", QString("Bell\x01s") + loneSurrogate + QChar(0xFFFF)}}));
    const auto outlines = outlineAttributes(path);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0][1], "Bells");
}

TEST(OpmlExport, TitlesComeFromLoadedChannelsElseTheLocation)
{
    testsupport::LoopbackServer server;
    // The title as the page shows it: tags left out, references decoded.
    server.serve("/a", modeltest::rssFeed("&lt;i&gt;Alpha&lt;/i&gt; &amp;amp; &amp;lt;Omega&gt;"));
    server.serve("/untitled", modeltest::rssFeed(""));
    testsupport::Response missing;
    missing.status = 404;
    server.route("/gone", missing);
    const QStringList locations{server.urlText("/a"), server.urlText("/gone"), server.urlText("/untitled")};

    model::clsNews news;
    for (const QString& location : locations)
        news.Locations()->add(location, location);
    news.LoadAllChannels();
    // The 404 at "/gone" leaves no channel, so only two load. opmlFeedsOf still gives three feeds,
    // following the location list. "/gone" and the empty-titled "/untitled" both fall back to
    // their location as the title.
    ASSERT_EQ(news.ChannelCount(), 2);

    const QList<OpmlFeed> feeds = model::opmlFeedsOf(news);
    ASSERT_EQ(feeds.size(), 3);
    EXPECT_EQ(feeds[0].title, "Alpha & <Omega>");
    EXPECT_EQ(feeds[1].title, locations[1]);
    EXPECT_EQ(feeds[2].title, locations[2]);

    QTemporaryDir dir;
    const QString path = dir.filePath("feeds.opml");
    ASSERT_TRUE(model::writeOpmlFile(path, feeds));
    const auto outlines = outlineAttributes(path);
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0][1], "Alpha & <Omega>");
    // After a round trip through the file, the imported list equals the original location list in
    // the same order.
    EXPECT_EQ(model::importOpmlFile(path).added, locations) << "export then import keeps the list and its order";
}

TEST(OpmlExport, AFailedWriteSaysWhyAndAGoodOneReplacesTheFile)
{
    QTemporaryDir dir;
    QString error;
    // The parent folder does not exist, so the write must fail, say why starting with "Cannot
    // write" and the path, and leave no file behind.
    const QString unreachable = dir.filePath("no such folder/feeds.opml");
    EXPECT_FALSE(model::writeOpmlFile(unreachable, {{"http://a.example/", "A"}}, &error));
    EXPECT_TRUE(error.startsWith("Cannot write " + unreachable)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(unreachable));

    // The old content is longer than an empty export. Ending in "</opml>\n" shows none of the old
    // bytes trail the new document, and the empty list still imports as valid.
    const QString path = modeltest::writeFile(dir.path(), "feeds.opml", "old content that is longer than the new");
    ASSERT_TRUE(model::writeOpmlFile(path, {}));
    EXPECT_TRUE(modeltest::readFile(path).endsWith("</opml>\n"));
    EXPECT_TRUE(model::importOpmlFile(path).ok);
}

} // namespace
