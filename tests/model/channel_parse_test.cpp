// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/GeneralDate.h"
#include "model/Namespaces.h"
#include "model/clsNewsChannel.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

using model::clsNewsChannel;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

// One case of how ParseChannel treats lastBuildDate: the channel XML, the child element names
// expected afterwards, and whether ChangeDate must then parse as a general date.
struct DateCase {
    const char* name;
    const char* channelXml;
    QStringList childrenAfterParse;  // lastBuildDate goes before the first title when added
    // True when ParseChannel must write its own parseable date, false when the feed's text is
    // kept.
    bool stamped;
};

TEST(ChannelParse, ChannelsWithoutADateAreStampedAndOthersKeepTheirText)
{
    // Traced: with a title, the stamp goes before it (link, lastBuildDate, title); without one, it
    // is appended last. An empty lastBuildDate keeps its place and is filled in. Any non-empty
    // text, even one that does not parse, is kept as written.
    const DateCase cases[] = {
        {"no date, with title", "<channel><link>L</link><title>T</title></channel>",
         {"link", "lastBuildDate", "title"}, true},
        {"no date, no title", "<channel><link>L</link></channel>", {"link", "lastBuildDate"}, true},
        {"empty date", "<channel><title>T</title><lastBuildDate/></channel>", {"title", "lastBuildDate"},
         true},
        {"date in the feed's own words", "<channel><lastBuildDate>sometime in May</lastBuildDate></channel>",
         {"lastBuildDate"}, false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        XmlDocument doc;
        ASSERT_TRUE(doc.loadXml(c.channelXml));
        clsNewsChannel channel;
        // ParseChannel edits the element in place, which is why the document's children are
        // compared after the call.
        ASSERT_TRUE(channel.ParseChannel(doc.documentElement(), "http://feed/", 1));
        EXPECT_EQ(modeltest::childElementNames(doc.documentElement()), c.childrenAfterParse);
        if (c.stamped)
            EXPECT_TRUE(model::parseGeneralDate(channel.ChangeDate())) << channel.ChangeDate().toStdString();
        else
            EXPECT_EQ(channel.ChangeDate(), "sometime in May");
    }
}

TEST(ChannelParse, TheLocationWinsOverTheFeedsOwnAbout)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXml("<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                            "<channel rdf:about='http://declared.example/'><title>T</title></channel>"
                            "<channel><title>U</title></channel></rdf:RDF>"));
    // Both channels are parsed under the same location, one with a declared rdf:about and one
    // without. Either way the element ends up with rdf:about set to the location passed in.
    for (const XmlNode& element : doc.selectNodes(u"rdf:RDF/channel")) {
        clsNewsChannel channel;
        ASSERT_TRUE(channel.ParseChannel(element, "http://loaded.example/feed", 2));
        EXPECT_EQ(channel.Location(), "http://loaded.example/feed");
        EXPECT_EQ(element.attributeNode(u"rdf:about").text(), "http://loaded.example/feed");
    }
}

TEST(ChannelParse, LoadWithAGivenNodeSkipsTheFetch)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXml(modeltest::rssFeed("Given", {"One|http://one/|first"})));
    clsNewsChannel channel;
    // With a node as third argument, Load parses that node and only records the location, so a
    // text that cannot be fetched works. The number 4 leads each item's path, giving "4/1" for the
    // first item.
    ASSERT_TRUE(channel.Load("not fetched", 4, doc.documentElement()));
    EXPECT_EQ(channel.Title(), "Given");
    EXPECT_EQ(channel.Location(), "not fetched");
    ASSERT_EQ(channel.Count(), 1);
    EXPECT_EQ(channel.Items().front().Path(), "4/1");
}

// Loads a two-item feed under number 3 and serializes it into a fresh document whose only node is
// an rdf:RDF root; each test reads the result from out.
class ChannelSerialize : public ::testing::Test {
protected:
    void SetUp() override
    {
        XmlDocument feed;
        ASSERT_TRUE(feed.loadXml(modeltest::rssFeed("Bulletin", {"A|http://a/|first", "B|http://b/|"})));
        ASSERT_TRUE(channel.Load("http://example.org/feed.xml", 3, feed.documentElement()));
        // Serialize writes into an existing document, so the root has to be set first.
        out.setDocumentElement(out.createElement("rdf:RDF", model::ns::rdf));
        channel.Serialize(out);
    }
    clsNewsChannel channel;
    XmlDocument out;
};

TEST_F(ChannelSerialize, WritesFieldsInOrderThenItemsWithTheLocationAsAbout)
{
    const XmlNode written = out.selectSingleNode(u"rdf:RDF/channel");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(modeltest::childElementNames(written),
              QStringList({"lastBuildDate", "title", "link", "description", "item", "item"}));
    EXPECT_EQ(written.attributeNode(u"rdf:about").text(), "http://example.org/feed.xml");
    EXPECT_EQ(written.selectSingleNode(u"lastBuildDate").text(), channel.ChangeDate());
}

TEST_F(ChannelSerialize, ParsingTheWrittenChannelGivesTheSameChannel)
{
    XmlDocument reread;
    // The output is parsed again from its saved bytes, so the round trip covers the text as
    // written, namespaces included.
    ASSERT_TRUE(reread.loadXml(out.toBytes()));
    const XmlNode element = reread.selectSingleNode(u"rdf:RDF/channel");
    clsNewsChannel copy;
    // The location is taken from the written rdf:about, and the number 3 matches the original, so
    // the item paths compare equal.
    ASSERT_TRUE(copy.ParseChannel(element, element.attributeNode(u"rdf:about").text(), 3));
    EXPECT_EQ(copy.Location(), channel.Location());
    EXPECT_EQ(copy.Title(), channel.Title());
    EXPECT_EQ(copy.Link(), channel.Link());
    EXPECT_EQ(copy.Description(), channel.Description());
    EXPECT_EQ(copy.ChangeDate(), channel.ChangeDate());
    ASSERT_EQ(copy.Count(), channel.Count());
    for (int i = 0; i < copy.Count(); ++i) {
        EXPECT_EQ(copy.Items()[i].Title(), channel.Items()[i].Title());
        EXPECT_EQ(copy.Items()[i].URL(), channel.Items()[i].URL());
        EXPECT_EQ(copy.Items()[i].Description(), channel.Items()[i].Description());
        EXPECT_EQ(copy.Items()[i].Path(), channel.Items()[i].Path());
    }
}

} // namespace
