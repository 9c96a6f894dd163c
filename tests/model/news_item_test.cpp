// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/Namespaces.h"
#include "model/clsNewsItem.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

using model::clsNewsItem;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

// One table row for ParseItem: the markup of an item element and the title, URL and description
// expected once it is parsed, with an empty string meaning the field is left empty.
struct ParseCase {
    const char* name;
    const char* itemXml;
    const char* title;
    const char* url;
    const char* description;
};

// Each row isolates one rule: a missing child leaves its field empty, only the first of two links
// counts, a prefixed dc:title does not stand in for title, a default namespace on the item still
// lets its unprefixed children match, and escaped markup in a description comes back as its
// decoded text.
const ParseCase parseCases[] = {
    {"all three fields", "<item><title>T</title><link>http://a/</link><description>D</description></item>",
     "T", "http://a/", "D"},
    {"no title leaves it empty", "<item><link>http://a/</link><description>D</description></item>", "",
     "http://a/", "D"},
    {"first of two links", "<item><link>http://first/</link><link>http://second/</link></item>", "",
     "http://first/", ""},
    {"prefixed title is another name", "<item xmlns:dc='http://purl.org/dc/elements/1.1/'>"
                                       "<dc:title>Not it</dc:title><title>It</title></item>",
     "It", "", ""},
    {"default namespace is ignored",
     "<item xmlns='http://my.netscape.com/rdf/simple/0.9/'><title>T</title></item>", "T", "", ""},
    {"markup in a description is its text", "<item><description>&lt;b&gt;bold&lt;/b&gt;</description></item>",
     "", "", "<b>bold</b>"},
};

TEST(NewsItem, ParseItemReadsTheFirstChildOfEachName)
{
    // Every row parses a fresh document into a fresh item, so no field can carry over from the row
    // before.
    for (const ParseCase& c : parseCases) {
        XmlDocument doc;
        // The row name is streamed into each failure message, which is how a failing row is told
        // apart here.
        ASSERT_TRUE(doc.loadXml(c.itemXml)) << c.name;
        clsNewsItem item;
        item.ParseItem(doc.documentElement(), 1, 1);
        EXPECT_EQ(item.Title(), c.title) << c.name;
        EXPECT_EQ(item.URL(), c.url) << c.name;
        EXPECT_EQ(item.Description(), c.description) << c.name;
    }
}

TEST(NewsItem, PathJoinsChannelAndItemIndex)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXml("<item/>"));
    clsNewsItem item;
    // The last two arguments are the channel number and then the item number: 3 and 12 give Index
    // 12 and the path "3/12". An empty item shows that the path needs no parsed field.
    item.ParseItem(doc.documentElement(), 3, 12);
    EXPECT_EQ(item.Index(), 12);
    EXPECT_EQ(item.Path(), "3/12");
}

TEST(NewsItem, ChangeDateReadsBackAndRefusesNonDates)
{
    clsNewsItem item;
    // A new item holds the zero date, and even that formats to a non-empty string.
    EXPECT_FALSE(item.ChangeDate().isEmpty());  // the zero date

    item.setChangeDate("2006-05-30T14:05:09");
    const QString shown = item.ChangeDate();
    EXPECT_TRUE(shown.contains("2006")) << shown.toStdString();
    // Feeding the shown string back in must give the same string, so whatever ChangeDate returns
    // has to be a form that setChangeDate accepts.
    item.setChangeDate(shown);  // the general form reads back as the same moment
    EXPECT_EQ(item.ChangeDate(), shown);

    // errorFrom captures the model error the call raises. A string that is not a date raises
    // TypeMismatch, and the date set before it is kept.
    const auto error = modeltest::errorFrom([&] { item.setChangeDate("next Tuesday-ish"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), model::newserr::TypeMismatch);
    EXPECT_EQ(item.ChangeDate(), shown);
}

class NewsItemSerialize : public ::testing::Test {
protected:
    NewsItemSerialize()
    {
        // Each test starts with a channel root in the rss090 namespace, and Serialize appends its
        // item elements there.
        doc.setDocumentElement(doc.createElement("channel", model::ns::rss090));
    }
    XmlDocument doc;
};

TEST_F(NewsItemSerialize, WritesTitleTwoLinksAndDescriptionEvenWhenEmpty)
{
    clsNewsItem item;
    item.setTitle("Headline");
    item.setURL("http://example.org/story");
    item.Serialize(doc.documentElement());
    // A second Serialize into the same parent adds a second item instead of replacing the first.
    item.Serialize(doc.documentElement());

    const QList<XmlNode> written = doc.selectNodes(u"channel/item");
    ASSERT_EQ(written.size(), 2);  // one element per call
    // The children come in a fixed order: title, the URL written into two link elements, and a
    // description even though none was set.
    EXPECT_EQ(modeltest::childElementNames(written[0]),
              QStringList({"title", "link", "link", "description"}));
    const QList<XmlNode> links = written[0].selectNodes(u"link");
    EXPECT_EQ(links[0].text(), "http://example.org/story");
    EXPECT_EQ(links[1].text(), "http://example.org/story");
    EXPECT_EQ(written[0].selectSingleNode(u"description").text(), "");
}

TEST_F(NewsItemSerialize, ParsingTheWrittenItemGivesTheSameFields)
{
    clsNewsItem original;
    // These values hold &, < and >, so the round trip shows that Serialize escapes them and
    // ParseItem decodes them. The second enclosure also has an empty type and length.
    original.setTitle("Fish & chips <cheap>");
    original.setURL("http://example.org/?a=1&b=2");
    original.setDescription("<p>Markup kept as text</p>");
    original.setGuid("tag:example.org,2006:<story> & more");
    original.setDate("Mon, 20 Mar 2006 18:00:00 GMT");
    original.setEnclosures({{"http://example.org/a.mp3?x=1&y=2", "audio/mpeg", "123"},
                            {"http://example.org/b.ogg", "", ""}});
    original.Serialize(doc.documentElement());

    // Through the bytes, as a cache file would be read.
    XmlDocument reread;
    // Reloading from doc.toBytes() goes through the written text rather than the tree in memory.
    ASSERT_TRUE(reread.loadXml(doc.toBytes()));
    clsNewsItem copy;
    copy.ParseItem(reread.selectSingleNode(u"channel/item"), 1, 1);
    EXPECT_EQ(copy.Title(), original.Title());
    EXPECT_EQ(copy.URL(), original.URL());
    EXPECT_EQ(copy.Description(), original.Description());
    EXPECT_EQ(copy.Guid(), original.Guid());
    EXPECT_EQ(copy.Date(), original.Date());
    EXPECT_EQ(copy.Enclosures(), original.Enclosures());
}

} // namespace
