#include "ModelTestSupport.h"

#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <gtest/gtest.h>

using model::clsNews;
using model::clsNewsChannel;
using platform::XmlDocument;
using platform::XmlNode;
using modeltest::fixture;

namespace {

// Everything a channel shows, items included, as one comparable text.
QString snapshot(const clsNewsChannel& channel)
{
    QString text = QStringList{channel.Path(), channel.Location(), channel.Title(), channel.Link(),
                               channel.Description(), channel.ChangeDate()}
                       .join(" | ");
    for (const model::clsNewsItem& item : channel)
        text += "\n  " + QStringList{item.Path(), item.Title(), item.URL(), item.Description()}.join(" | ");
    return text;
}

QStringList snapshots(const clsNews& news)
{
    QStringList all;
    for (const auto& channel : news.Channels())
        all.append(snapshot(*channel));
    return all;
}

class NewsCache : public ::testing::Test {
protected:
    // Loads real feeds of several dialects, one of them with no items.
    void loadFeeds()
    {
        auto locations = std::make_shared<model::LocationCollection>();
        for (const char* name : {"feeds/rss20.xml", "feeds/empty_channel.xml", "feeds/two_channels.xml",
                                 "feeds/rss10.xml"})
            locations->add(fixture(name), fixture(name));
        news.setLocations(locations);
        ASSERT_TRUE(news.LoadAllChannels());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    clsNews news;
};

TEST_F(NewsCache, SavedNewsReadsBackTheSameInOrder)
{
    loadFeeds();
    news.Save(path("xml/rss_053006.xml"), 1);  // the "xml" folder is made on the way

    clsNews reread;
    ASSERT_TRUE(reread.LoadFromCache(path("xml/rss_053006.xml")));
    EXPECT_EQ(snapshots(reread), snapshots(news));
    EXPECT_EQ(reread.Locations()->count(), 4);

    XmlDocument saved;
    ASSERT_TRUE(saved.loadFile(path("xml/rss_053006.xml")));
    for (const XmlNode& item : saved.selectNodes(u"rdf:RDF/channel"))
        for (const XmlNode& element : item.selectNodes(u"item"))
            EXPECT_EQ(element.selectNodes(u"link").size(), 2);
}

TEST_F(NewsCache, AnEmptyCollectionSavesOnlyTheRoot)
{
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
    const QString malformed = modeltest::writeFile(dir.path(), "malformed.xml", "<rdf:RDF><channel>");
    const QString empty = modeltest::writeFile(dir.path(), "empty.xml", "");
    for (const QString& file : {path("missing.xml"), malformed, empty}) {
        SCOPED_TRACE(file.toStdString());
        loadFeeds();
        const int locationsBefore = news.Locations()->count();

        EXPECT_FALSE(news.LoadFromCache(file));

        EXPECT_EQ(news.ChannelCount(), 0);
        EXPECT_EQ(news.Locations()->count(), locationsBefore);
        EXPECT_EQ(news.LastErrNumber(), -1);
        EXPECT_TRUE(news.LastErrDescription().startsWith("Cannot load news from cache\r\n" + file + "\r\n"))
            << news.LastErrDescription().toStdString();
        EXPECT_GT(news.LastErrDescription().size(), ("Cannot load news from cache\r\n" + file + "\r\n").size());
        EXPECT_EQ(news.LastErrSource(), "News.LoadFromCache");
    }
}

TEST_F(NewsCache, AForeignWellFormedFileAddsNothingAndKeepsTheRecord)
{
    EXPECT_FALSE(news.LoadChannel(fixture("feeds/atom.xml"), 1));  // leaves a record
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
        EXPECT_TRUE(news.LoadFromCache(file));
        EXPECT_EQ(news.ChannelCount(), 0);
        EXPECT_EQ(news.LastErrDescription(), record);
    }
}

TEST_F(NewsCache, ChannelsWithoutAboutAreSkippedAndHeldLocationsKeepTheirChannel)
{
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
    ASSERT_TRUE(news.LoadFromCache(file));  // the same file again
    EXPECT_EQ(snapshots(news), first);
    EXPECT_EQ(news.Locations()->count(), 2);  // listed again, once each
}

TEST_F(NewsCache, OnlyFormatsOneAndTwoWriteAFile)
{
    loadFeeds();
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
    news.Save(path("ocs_053006.xml"), 2);
    XmlDocument exported;
    ASSERT_TRUE(exported.loadFile(path("ocs_053006.xml")));
    EXPECT_EQ(exported.documentElement().nodeName(), "rdf:RDF");
    const QList<XmlNode> channels = exported.selectNodes(u"rdf:RDF/rdf:Description/rdf:Description");
    ASSERT_EQ(channels.size(), news.ChannelCount());
    for (int i = 0; i < channels.size(); ++i) {
        const clsNewsChannel& channel = *news.Channels().at(i);
        EXPECT_EQ(channels[i].attributeNode(u"rdf:about").text(), channel.Location());
        EXPECT_EQ(channels[i].selectSingleNode(u"dc:title").text(), channel.Title());
        EXPECT_EQ(channels[i].selectNodes(u"rdf:Description").size(), channel.Count());
    }
}

TEST_F(NewsCache, WithoutTheExportSheetNothingIsWritten)
{
    loadFeeds();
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
    const QString old = modeltest::writeFile(dir.path(), longName, "old contents");
    news.Save(old, 1);
    EXPECT_EQ(modeltest::readFile(old), "old contents");

    const QString blocked = modeltest::writeFile(dir.path(), "plain-file", "not a folder");
    news.Save(blocked + "/rss.xml", 1);  // a folder that cannot be made
    EXPECT_EQ(modeltest::readFile(blocked), "not a folder");
}

} // namespace
