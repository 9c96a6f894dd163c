// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/Namespaces.h"
#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include "platform/HttpFetch.h"
#include <gtest/gtest.h>

using model::clsNews;
using model::clsNewsChannel;
using platform::XmlDocument;
using platform::XmlNode;
using modeltest::addChannel;
using modeltest::fixture;

namespace {

// Everything a channel shows, items included, as one comparable text.
QString snapshot(const clsNewsChannel& channel)
{
    // The channel's fields are joined by " | "; an empty field leaves two separators side by side,
    // as in "A |  |  | d".
    QString text = QStringList{channel.Path(), channel.Location(), channel.Title(), channel.Link(),
                               channel.Description(), channel.ChangeDate()}
                       .join(" | ");
    for (const model::clsNewsItem& item : channel) {
        text += "\n  " + QStringList{item.Path(), item.Title(), item.URL(), item.Description()}.join(" | ");
        // Guid and date show only when non-empty, so a channel read without them matches one in
        // which they are empty.
        if (!item.Guid().isEmpty())
            text += " | guid " + item.Guid();
        if (!item.Date().isEmpty())
            text += " | " + item.Date();
        for (const model::NewsEnclosure& enclosure : item.Enclosures())
            text += "\n    " + QStringList{enclosure.url, enclosure.type, enclosure.length}.join(" | ");
    }
    return text;
}

// One snapshot per channel, in collection order, so comparing two lists checks the order too.
QStringList snapshots(const clsNews& news)
{
    QStringList all;
    for (const auto& channel : news.Channels())
        all.append(snapshot(*channel));
    return all;
}

class NewsCache : public ::testing::Test {
protected:
    // Loads real feeds of several dialects, one of them with no items, two
    // with item dates and enclosures, two with item guids (RSS guid, RDF
    // rdf:about).
    void loadFeeds()
    {
        auto locations = std::make_shared<model::LocationCollection>();
        for (const char* name : {"feeds/rss20.xml", "feeds/empty_channel.xml", "feeds/two_channels.xml",
                                 "feeds/rss10.xml", "feeds/rss20_podcast.xml", "feeds/atom_enclosures.xml"})
            locations->add(fixture(name), fixture(name));
        news.setLocations(locations);
        // A failed ASSERT here ends only this helper; the calling test goes on with whatever
        // channels did load.
        ASSERT_TRUE(news.LoadAllChannels());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    clsNews news;
};

TEST_F(NewsCache, SavedNewsReadsBackTheSameInOrder)
{
    loadFeeds();
    // Format 1 writes the day file; the other formats are pinned by
    // OnlyFormatsOneAndTwoWriteAFile.
    news.Save(path("xml/rss_053006.xml"), 1);  // the "xml" folder is made on the way

    clsNews reread;
    ASSERT_TRUE(reread.LoadFromCache(path("xml/rss_053006.xml")));
    EXPECT_EQ(snapshots(reread), snapshots(news));
    // Reading the cache also lists a location for each channel read, six in all.
    EXPECT_EQ(reread.Locations()->count(), 6);

    XmlDocument saved;
    ASSERT_TRUE(saved.loadFile(path("xml/rss_053006.xml")));
    // Every item in the saved file must hold exactly two link elements.
    for (const XmlNode& item : saved.selectNodes(u"rdf:RDF/channel"))
        for (const XmlNode& element : item.selectNodes(u"item"))
            EXPECT_EQ(element.selectNodes(u"link").size(), 2);
}

// The first format byte for byte: element names, order, namespaces (RDF
// syntax for rdf:, RSS 0.90 as the default of every channel and item) and
// escaping.
TEST_F(NewsCache, TheFirstFormatIsWrittenExactlyAsTheFixture)
{
    // The fields are date, title, link and description, in that order. Each item is
    // "title|link|description", so "||" is an item whose three fields are all empty.
    addChannel(news, "http://tinsmith.example.com/feed.xml",
               {"Sun, 12 Mar 2006 16:00:00 GMT", "Tinsmith's Almanac", "http://tinsmith.example.com/",
                "Solder, rivets & roofing."},
               {"Copper gutters back in fashion|http://tinsmith.example.com/gutters|<b>Green</b> is the new brown.",
                "||"});
    // A Windows-style path is kept as the location, with empty link and description.
    addChannel(news, "C:\\Feeds\\quiet.xml", {"12/03/2006 16:05:09", "Quiet Meadow Parish", "", ""});
    news.Save(path("rss_053006.xml"), 1);
    // The saved file is compared byte for byte with the fixture.
    EXPECT_EQ(modeltest::readFile(path("rss_053006.xml")), modeltest::readFile(fixture("cache/first_format.xml")));
}

// Characters XML 1.0 cannot hold would make the day file unreadable, and
// every channel of the day with it.
TEST_F(NewsCache, CharactersXmlCannotHoldAreLeftOutOfTheDayFile)
{
    const QString bell = QString("Bell") + QChar(7) + "Tower";
    // U+0001, U+001B, U+0000 and U+0007 (in bell) are control characters, and U+FFFF is a
    // noncharacter. They are spread over the location, link, description and item text; the
    // expected snapshot shows each one simply dropped, for example "Bell" + U+0007 + "Tower" reads
    // back as BellTower.
    addChannel(news, "http://bells.example.net/feed" + QString(QChar(1)),
               {"d", bell, "http://bells.example.net/" + QString(QChar(0x1b)), QString("x") + QChar(0xFFFF)},
               {bell + "|http://bells.example.net/1|" + QString(QChar(0)) + "text"});
    news.Save(path("rss.xml"), 1);

    clsNews reread;
    // The recorded description is streamed so that a failed read shows its reason.
    ASSERT_TRUE(reread.LoadFromCache(path("rss.xml"))) << reread.LastErrDescription().toStdString();
    EXPECT_EQ(snapshots(reread), QStringList({"1/ | http://bells.example.net/feed | BellTower | "
                                              "http://bells.example.net/ | x | d\n"
                                              "  1/1 | BellTower | http://bells.example.net/1 | text"}));
}

// Leaving characters out must not touch the ones XML holds: U+FEFF is an
// ordinary character inside a text, and locations that differ only by it
// are two channels after a save and read-back as before.
TEST_F(NewsCache, CharactersXmlHoldsSurviveTheDayFileBesideOnesItCannot)
{
    const QString zwnbsp(QChar(0xFEFF));
    // A character beyond U+FFFF, two UTF-16 units long, beside the BOM character U+FEFF.
    const QString newspaper = QString::fromUcs4(U"\U0001F4F0");
    // The first two locations differ only by a trailing U+FEFF. The third starts with U+FEFF and
    // ends with U+0001, which is dropped.
    const QStringList locations{"http://a.example/" + newspaper + zwnbsp, "http://a.example/" + newspaper,
                                zwnbsp + "http://a.example/" + QChar(1)};
    for (const QString& location : locations)
        addChannel(news, location, {"d", zwnbsp + "Title" + newspaper + QChar(0xFFFF)});
    news.Save(path("rss.xml"), 1);

    clsNews reread;
    ASSERT_TRUE(reread.LoadFromCache(path("rss.xml"))) << reread.LastErrDescription().toStdString();
    QStringList read;
    for (const auto& channel : reread.Channels()) {
        read.append(channel->Location());
        EXPECT_EQ(channel->Title(), zwnbsp + "Title" + newspaper);
    }
    // The third location comes back without its U+0001 but keeps its leading U+FEFF.
    EXPECT_EQ(read, QStringList({locations[0], locations[1], zwnbsp + "http://a.example/"}));
}

TEST_F(NewsCache, ALocationWithControlCharactersFailsItsLoadWithAReason)
{
    const QString location = fixture("feeds/rss20.xml") + QChar(0x1f);
    // The location ends in U+001F, so LoadChannel refuses it before any fetch: no channel is
    // added, and the error is -1 with the location after a CR LF.
    EXPECT_FALSE(news.LoadChannel(location, 1));
    EXPECT_EQ(news.ChannelCount(), 0);
    EXPECT_EQ(news.LastErrNumber(), -1);
    EXPECT_EQ(news.LastErrDescription(),
              "The location holds control characters or other characters an XML file cannot keep.\r\n" + location);
    EXPECT_EQ(news.LastErrSource(), "NewsChannel.Load");
}

// A day file is the program's own: it is read whole, however large, not held
// to the cap on downloads.
TEST_F(NewsCache, ADayFileLargerThanAnyDownloadReadsBack)
{
    // Three channels each carry a 6 MiB description. The ASSERT_GT below checks that the file
    // really exceeds FetchLimits' maxBytes instead of taking that for granted.
    const QString longText(6 * 1024 * 1024, 'w');
    for (const char* name : {"http://a/", "http://b/", "http://c/"})
        addChannel(news, name, {"d", name, "", longText});
    news.Save(path("rss.xml"), 1);
    ASSERT_GT(QFileInfo(path("rss.xml")).size(), platform::FetchLimits().maxBytes);

    clsNews reread;
    ASSERT_TRUE(reread.LoadFromCache(path("rss.xml"))) << reread.LastErrDescription().toStdString();
    ASSERT_EQ(reread.ChannelCount(), 3);
    // The last description comes back whole: 6 × 1024 × 1024 = 6291456 characters.
    EXPECT_EQ(reread.Channels().at(2)->Description().size(), longText.size());
}

TEST_F(NewsCache, AnEmptyCollectionSavesOnlyTheRoot)
{
    // Even with no channels, Save writes the rdf:RDF root.
    news.Save(path("empty.xml"), 1);
    XmlDocument saved;
    ASSERT_TRUE(saved.loadFile(path("empty.xml")));
    EXPECT_EQ(saved.documentElement().nodeName(), "rdf:RDF");
    EXPECT_TRUE(modeltest::childElementNames(saved.documentElement()).isEmpty());
}

TEST_F(NewsCache, TheDayFileFixtureReadsAsWritten)
{
    ASSERT_TRUE(news.LoadFromCache(fixture("cache/day_cache.xml")));
    EXPECT_EQ(snapshots(news),
              QStringList({"1/ | http://tinsmith.example.com/feed.xml | Tinsmith's Almanac | "
                           "http://tinsmith.example.com/ | Solder, rivets & roofing. | "
                           "Sun, 12 Mar 2006 16:00:00 GMT\n"
                           "  1/1 | Copper gutters back in fashion | http://tinsmith.example.com/gutters | "
                           "<b>Green</b> is the new brown.\n"
                           "  1/2 | Rivet shortage eases | http://tinsmith.example.com/rivets | ",
                           "2/ | C:\\Feeds\\quiet.xml | Quiet Meadow Parish | http://meadow.example.org/ | "
                           "No news this week. | 12/03/2006 16:05:09"}));
}

TEST_F(NewsCache, AMissingOrMalformedFileEmptiesTheChannelsAndIsRecorded)
{
    // malformed.xml leaves its elements open, empty.xml has zero bytes, and missing.xml is never
    // created.
    const QString malformed = modeltest::writeFile(dir.path(), "malformed.xml", "<rdf:RDF><channel>");
    const QString empty = modeltest::writeFile(dir.path(), "empty.xml", "");
    for (const QString& file : {path("missing.xml"), malformed, empty}) {
        SCOPED_TRACE(file.toStdString());
        // Each pass reloads the feeds, because the failed read in the pass before emptied the
        // channels.
        loadFeeds();
        const int locationsBefore = news.Locations()->count();

        EXPECT_FALSE(news.LoadFromCache(file));

        EXPECT_EQ(news.ChannelCount(), 0);
        // A failed read empties the channels but leaves the list of locations untouched.
        EXPECT_EQ(news.Locations()->count(), locationsBefore);
        EXPECT_EQ(news.LastErrNumber(), -1);
        EXPECT_TRUE(news.LastErrDescription().startsWith("Cannot load news from cache\r\n" + file + "\r\n"))
            << news.LastErrDescription().toStdString();
        // The description must hold more than its fixed opening: a cause follows the location.
        EXPECT_GT(news.LastErrDescription().size(), ("Cannot load news from cache\r\n" + file + "\r\n").size());
        EXPECT_EQ(news.LastErrSource(), "News.LoadFromCache");
    }
}

TEST_F(NewsCache, AForeignWellFormedFileAddsNothingAndKeepsTheRecord)
{
    // This failed load leaves a record. Each well-formed file below holds no channel the cache
    // reader takes, and must neither add a channel nor overwrite that record.
    EXPECT_FALSE(news.LoadChannel(fixture("feeds/atom_foreign.xml"), 1));  // leaves a record
    const QString record = news.LastErrDescription();
    const QString foreign[] = {
        fixture("feeds/rss20.xml"),
        modeltest::writeFile(dir.path(), "no-channels.xml",
                             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                             "<item rdf:about='http://x/'><title>T</title></item></rdf:RDF>"),
        // The root must be written rdf:RDF; its namespace alone does not make it ours.
        modeltest::writeFile(dir.path(), "unprefixed.xml",
                             "<RDF xmlns='http://www.w3.org/1999/02/22-rdf-syntax-ns#' xmlns:rdf="
                             "'http://www.w3.org/1999/02/22-rdf-syntax-ns#'><channel rdf:about='http://x/'>"
                             "<title>T</title></channel></RDF>"),
    };
    for (const QString& file : foreign) {
        SCOPED_TRACE(file.toStdString());
        // These files count as read, not as failures: true is returned with nothing added.
        EXPECT_TRUE(news.LoadFromCache(file));
        EXPECT_EQ(news.ChannelCount(), 0);
        EXPECT_EQ(news.LastErrDescription(), record);
    }
}

TEST_F(NewsCache, ChannelsWithoutAboutAreSkippedAndHeldLocationsKeepTheirChannel)
{
    // The first channel has no rdf:about and is skipped. The other two are numbered 1/ and 2/ in
    // file order.
    const QString file = modeltest::writeFile(
        dir.path(), "cache.xml",
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<channel><title>No location</title></channel>"
        "<channel rdf:about='http://a/'><title>A</title><lastBuildDate>d</lastBuildDate></channel>"
        "<channel rdf:about='http://b/'><title>B</title><lastBuildDate>d</lastBuildDate></channel>"
        "</rdf:RDF>");
    ASSERT_TRUE(news.LoadFromCache(file));
    const QStringList first = snapshots(news);
    EXPECT_EQ(first, QStringList({"1/ | http://a/ | A |  |  | d", "2/ | http://b/ | B |  |  | d"}));

    news.Locations()->clear();
    // The channels for both locations are already held, so the second read keeps them rather than
    // adding copies, and the snapshots stay the same.
    ASSERT_TRUE(news.LoadFromCache(file));  // the same file again
    EXPECT_EQ(snapshots(news), first);
    EXPECT_EQ(news.Locations()->count(), 2);  // listed again, once each
}

TEST_F(NewsCache, OnlyFormatsOneAndTwoWriteAFile)
{
    loadFeeds();
    // Formats 0, 3 and -1 write nothing, and neither does Save with its default format below.
    for (int format : {0, 3, -1}) {
        const QString file = path(QString("format%1.xml").arg(format));
        news.Save(file, format);
        EXPECT_FALSE(QFile::exists(file)) << format;
    }
    news.Save(path("default.xml"));
    EXPECT_FALSE(QFile::exists(path("default.xml")));
}

TEST_F(NewsCache, TheExportIsADirectoryOfTheChannelsAndItems)
{
    loadFeeds();
    // Format 2 is the export, written through a style sheet (rsstoocs.xsl, as the last test
    // shows).
    news.Save(path("ocs_053006.xml"), 2);
    XmlDocument exported;
    ASSERT_TRUE(exported.loadFile(path("ocs_053006.xml")));
    EXPECT_EQ(exported.documentElement().nodeName(), "rdf:RDF");
    // Each channel is an rdf:Description inside the top rdf:Description, with one nested
    // rdf:Description per item.
    const QList<XmlNode> channels = exported.selectNodes(u"rdf:RDF/rdf:Description/rdf:Description");
    ASSERT_EQ(channels.size(), news.ChannelCount());
    for (int i = 0; i < channels.size(); ++i) {
        const clsNewsChannel& channel = *news.Channels().at(i);
        EXPECT_EQ(channels[i].attributeNode(u"rdf:about").text(), channel.Location());
        EXPECT_EQ(channels[i].selectSingleNode(u"dc:title").text(), channel.Title());
        EXPECT_EQ(channels[i].selectNodes(u"rdf:Description").size(), channel.Count());
    }
}

// Guids, dates and enclosures stay in the day file: the export is what it
// was without them.
TEST_F(NewsCache, TheExportLeavesItemGuidsDatesAndEnclosuresOut)
{
    loadFeeds();
    news.Save(path("with.xml"), 2);
    for (const auto& channel : news.Channels()) {
        // Guid, date and enclosures are cleared in place on every item; the second export must
        // match the first byte for byte.
        for (model::clsNewsItem& item : channel->Items()) {
            item.setGuid({});
            item.setDate({});
            item.setEnclosures({});
        }
    }
    news.Save(path("without.xml"), 2);
    EXPECT_EQ(modeltest::readFile(path("with.xml")), modeltest::readFile(path("without.xml")));
}

// A day file written before items kept guids, dates and enclosures reads
// with none; one written now keeps them beside what the first format holds.
TEST_F(NewsCache, ItemGuidsDatesAndEnclosuresLiveInOurOwnNamespace)
{
    loadFeeds();
    news.Save(path("rss.xml"), 1);
    const QByteArray saved = modeltest::readFile(path("rss.xml"));
    // In this file each hl element carries its own xmlns:hl declaration, and the & in the
    // enclosure URL is written as &amp;.
    EXPECT_TRUE(saved.contains("<hl:date xmlns:hl=\"" + model::ns::headliner.toUtf8() + "\">Mon, 20 Mar 2006"));
    EXPECT_TRUE(saved.contains("<hl:guid xmlns:hl=\"" + model::ns::headliner.toUtf8()
                               + "\">tag:orchard.example.com,2006:hedges</hl:guid>"));
    EXPECT_TRUE(saved.contains("<hl:enclosure xmlns:hl=\"" + model::ns::headliner.toUtf8()
                               + "\" url=\"http://belfry.example.org/audio/2.mp3?from=feed&amp;id=2\""));

    // The older fixture has no hl elements, so its items read with empty guid and date and no
    // enclosures.
    ASSERT_TRUE(news.LoadFromCache(fixture("cache/day_cache.xml")));
    for (const auto& channel : news.Channels()) {
        if (channel->Location().startsWith("http://tinsmith")) {
            ASSERT_EQ(channel->Count(), 2);
            EXPECT_EQ(channel->Items().at(0).Guid(), "");
            EXPECT_EQ(channel->Items().at(0).Date(), "");
            EXPECT_TRUE(channel->Items().at(0).Enclosures().isEmpty());
        }
    }
}

TEST_F(NewsCache, WithoutTheExportSheetNothingIsWritten)
{
    loadFeeds();
    // Without any sheet the export cannot be made, and the format 2 save leaves no file behind.
    modeltest::ProgramFolderWithSheets noSheets({});
    news.Save(path("ocs.xml"), 2);
    EXPECT_FALSE(QFile::exists(path("ocs.xml")));
}

TEST_F(NewsCache, AFailedSaveLeavesTheOldFileAsItWas)
{
    loadFeeds();
    // The atomic save writes beside the target under a longer name first; at
    // the longest name a file may have, that cannot be created, even by root.
    const QString longName = QString(250, 'n') + ".xml";
    // The name is 250 + 4 = 254 characters, so a temporary name longer than it exceeds the
    // 255-byte limit on a file name common to Linux file systems.
    const QString old = modeltest::writeFile(dir.path(), longName, "old contents");
    // TrySave reports the failure by returning false, and the existing file keeps its contents.
    EXPECT_FALSE(news.TrySave(old, 1));
    EXPECT_EQ(modeltest::readFile(old), "old contents");

    // An export whose style sheet fails leaves the old export as it was.
    const QString oldExport = modeltest::writeFile(dir.path(), "ocs.xml", "old export");
    modeltest::ProgramFolderWithSheets folder({});
    modeltest::writeFile(folder.xslFolder(), "rsstoocs.xsl",
                         "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                         "<xsl:template match='/'><xsl:message terminate='yes'>no</xsl:message>"
                         "</xsl:template></xsl:stylesheet>");
    // The replaced rsstoocs.xsl terminates through xsl:message, so the export fails and the
    // earlier file stays as written.
    news.Save(oldExport, 2);
    EXPECT_EQ(modeltest::readFile(oldExport), "old export");
}

} // namespace
