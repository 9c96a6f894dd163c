// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/GeneralDate.h"
#include "model/clsNewsChannel.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <vector>

using model::clsNewsChannel;

namespace {

// One expected item. An empty string means the loaded field must be empty, not that it goes
// unchecked.
struct ItemFields {
    const char* title;
    const char* url;
    const char* description;
};

// What each fixture gives once normalised by its dialect's style sheet
// (tests/fixtures/feeds/FIXTURES.txt). A null date means the feed has none
// and the channel is stamped with the moment it was parsed.
struct DialectCase {
    // File name under the feeds fixture folder; it also labels the case in failure traces.
    const char* file;
    const char* title;
    const char* link;
    const char* description;
    // Expected ChangeDate text exactly as the channel returns it. The forms differ by fixture: RFC
    // 822 style for most RSS, ISO 8601 for RSS 1.0 and Atom, and a looser form for moreover.
    // Nothing here checks that they are normalised to one form.
    const char* date;
    // Expected items in channel order. The item at 1-based position i must also have Index i and
    // Path "7/i".
    std::vector<ItemFields> items;
};

// Among the cases, rss_loose_items keeps items written outside the channel element, and
// empty_channel loads with no items. atom_missing keeps two items even though one has no fields at
// all and the channel has none. rss090 and the Atom cases without a date take the parse-time stamp
// through a null date.
const std::vector<DialectCase> dialectCases = {
    {"rss091.xml", "Café Tallow Gazette", "http://tallow.example.org/",
     "Weekly news from the candle makers' café.", "Sat, 04 Mar 2006 08:15:00 GMT",
     {{"Beeswax prices melt again", "http://tallow.example.org/2006/03/beeswax.html",
       "Wholesale wax fell for the third\u00a0week."},
      {"Wick trimming contest postponed", "http://tallow.example.org/2006/03/wicks.html",
       "Rain soaked the village green."}}},
    {"rss092.xml", "Harbour Lantern Weekly", "http://lantern.example.net/",
     "Tides, ferries and the fish market.", "Mon, 06 Mar 2006 07:30:00 GMT",
     {{"Ferry timetable changes on Tuesday", "http://lantern.example.net/ferry.html",
       "The 7:40 sailing now leaves at 7:55."},
      {"", "", "A seal was seen sleeping on slipway two."},
      {"Mackerel season opens early", "http://lantern.example.net/mackerel.html", ""}}},
    {"rss20.xml", "Orchard Row Bulletin", "http://orchard.example.com/",
     "Apples, pears and parish council minutes.", "Tue, 07 Mar 2006 12:00:00 +0100",
     {{"Cider press & barn dance on Friday", "http://orchard.example.com/news/cider-press",
       "<p>Bring a <b>jug</b> & a lantern.</p>"},
      {"Pear blossom survey results", "http://orchard.example.com/news/pear-survey",
       "<ul><li>Conference: 41 trees</li><li>Comice: 17 trees</li></ul>"},
      {"Hedge laying volunteers wanted", "http://orchard.example.com/news/hedges", "Gloves provided."}}},
    {"rss20_default_ns.xml", "Signal Box Chronicle", "http://signalbox.example.com/",
     "News from the branch line.", "Wed, 08 Mar 2006 18:45:00 GMT",
     {{"Steam gala tickets on sale", "http://signalbox.example.com/gala",
       "Family tickets are half price before May."},
      {"Level crossing gates repainted", "http://signalbox.example.com/gates", "Red and white again."}}},
    {"rss20_nolastbuild.xml", "Quarry Lane Allotments", "http://allotments.example.org/",
     "Who grew the longest runner bean.", nullptr,
     {{"Runner bean record stands at 48 cm", "http://allotments.example.org/beans",
       "Measured twice by the committee."}}},
    {"empty_channel.xml", "Empty Bandstand", "http://bandstand.example.net/", "Nothing is playing today.",
     "Fri, 10 Mar 2006 10:10:10 GMT", {}},
    {"rss_loose_items.xml", "Windmill Street Notices", "http://windmill.example.com/",
     "Posted on the mill door.", nullptr,
     {{"Sails turning again", "http://windmill.example.com/sails", "Inside the channel."},
      {"Flour sale on Saturday", "http://windmill.example.com/flour", "Beside the channel."}}},
    {"rss090.xml", "Moss Garden Digest", "http://moss.example.org/", "Slow news about small plants.",
     nullptr,
     {{"Sphagnum wins best in show", "http://moss.example.org/sphagnum", ""},
      {"Lichen is not a moss, readers remind us", "http://moss.example.org/lichen", ""}}},
    {"rss10.xml", "Kiln Street Pottery News", "http://kiln.example.com/",
     "Glazes, firings and open studio days.", "2006-03-12T14:20:00+00:00",
     {{"Celadon glaze batch turns grey", "http://kiln.example.com/celadon",
       "Too much iron, says the chemist."},
      {"Open studio day on 1 April", "http://kiln.example.com/open-studio", "<em>Not</em> a joke."},
      {"Raku firing moved indoors", "http://kiln.example.com/raku", ""}}},
    {"scriptingnews.xml", "Bellfounders' Circular", "http://bells.example.net/",
     "Ringing news from the tower.", "Mon, 13 Mar 2006 11:11:11 GMT",
     {{"tenor bell was recast", "http://bells.example.net/tenor",
       "The tenor bell was recast at the foundry this week."},
      {"St Aldhelm", "http://bells.example.net/aldhelm",
       "Two towers rang the same peal on Sunday: St Aldhelm and St Cuthbert."},
      {"Learners' practice night is moving from Thursday to Wednesda...", "",
       "Learners' practice night is moving from Thursday to Wednesday because the hall is booked."},
      {"Ropes must be <b>coiled</b> after ringing.", "http://bells.example.net/ropes",
       "Ropes must be <b>coiled</b> after ringing."}}},
    {"moreover.xml", "Village oddities news", "http://clippings.example.com/oddities/",
     "Moreover news: Village oddities news", "Mar 14 2006 9:05AM",
     {{"Weather vane points the wrong way for a week", "http://clippings.example.com/story/weather-vane",
       "Ridgeway Clarion - Mar 14 2006 9:05AM"},
      {"Giant marrow needs two wheelbarrows", "http://clippings.example.com/story/giant-marrow",
       "Fenland Echo - Mar 14 2006 8:47AM"},
      {"Ducks granted their own crossing", "http://clippings.example.com/story/duck-crossing",
       "Mere Weekly"}}},
    {"atom.xml", "Clocktower Atom Feed", "http://clocktower.example.org/", "", "2006-03-11T09:00:00Z",
     {{"Clock runs four minutes fast", "http://clocktower.example.org/fast", "The verger has been told."}}},
    {"atom03.xml", "Ferryman's Log", "http://ferry.example.net/", "Crossings <i>both</i> ways.",
     "2006-03-15T06:30:00Z",
     {{"Rope frayed, replaced", "http://ferry.example.net/rope", "<p>New hemp, <b>tarred</b>.</p>"},
      {"Fares unchanged", "http://ferry.example.net/fares", "Still two pennies &amp; a smile."}}},
    {"atom_prefixed.xml", "Prefixed Weavers", "http://weavers.example.org/", "", "2006-03-16T10:00:00+01:00",
     {{"Loom oiled", "http://weavers.example.org/loom", "Squeak gone."}}},
    // Text escaped, HTML as it is, XHTML written out from inside its div;
    // the content unless it is empty.
    {"atom_text_types.xml", "Glassblowers & Sons", "http://glass.example.com/", "Hot <em>glass</em>, cool heads.",
     nullptr,
     {{"Plain text is escaped", "http://glass.example.com/text",
       "Use tongs if 2 &lt; 3 &amp; the &quot;glory hole&quot; is lit."},
      {"HTML <b>stays</b>", "http://glass.example.com/html", "<p>A <b>blue</b> vase &amp; a jug.</p>"},
      {"XHTML is written out", "http://glass.example.com/xhtml",
       "<p class=\"lead\" lang=\"en\">Annealed for <i>12</i> hours &amp; &lt;cooled&gt;.</p><hr/><span class=\"gap\"></span>"
       "<a href=\"http://glass.example.com/?a=1&amp;b=&quot;2&quot;\">prefixed</a>"},
      {"Summary when the content is empty", "http://glass.example.com/summary",
       "Only a summary &amp; nothing more."},
      {"Content without words but with markup wins", "http://glass.example.com/image",
       "<img src=\"http://glass.example.com/vase.png\" alt=\"\"/>"}}},
    {"atom_base.xml", "Forge Notes", "http://forge.example.org/", "", nullptr,
     {{"Relative to the feed's base", "http://forge.example.org/blog/2006/anvil.html", ""},
      {"The entry's base wins", "https://mirror.example.net/forge/posts/bellows?size=large#fig1", ""},
      {"The link's own base wins", "http://tools.example.com/tongs", ""},
      {"Absolute links stay", "ftp://files.example.org/hammer.txt", ""},
      {"Network-path, query and fragment references", "http://cdn.example.org/img", ""},
      {"Query", "http://forge.example.org/blog/index.html?page=3", ""},
      {"Fragment", "http://forge.example.org/blog/index.html?page=2#bottom", ""}}},
    {"atom_missing.xml", "", "", "", nullptr, {{"", "", ""}, {"Only a title", "", ""}}},
    // Two channel elements parsed into one object: the second's fields win and
    // its items are numbered on after the first's.
    {"two_channels.xml", "Lighthouse Log: South", "http://lighthouse.example.org/south/",
     "Keeper's notes from the south light.", "Thu, 09 Mar 2006 06:00:00 GMT",
     {{"North lamp polished", "http://lighthouse.example.org/north/1", "North one."},
      {"Gull nest on the gallery", "http://lighthouse.example.org/north/2", "North two."},
      {"Fog horn tested", "http://lighthouse.example.org/north/3", "North three."},
      {"South lens cracked", "http://lighthouse.example.org/south/1", "South one."},
      {"Supply boat delayed", "http://lighthouse.example.org/south/2", "South two."}}},
};

// Passes when the stamp parses and lies between the moment just before loading and now.
void expectStampedNow(const QString& changeDate, const QDateTime& before)
{
    const auto stamped = model::parseGeneralDate(changeDate);
    // An ASSERT in a void helper returns only from the helper. The calling loop carries on with
    // its remaining checks.
    ASSERT_TRUE(stamped) << changeDate.toStdString();
    // The text keeps whole seconds only.
    EXPECT_GE(stamped->secsTo(QDateTime::currentDateTime()), 0);
    // Whole seconds make the stamp round down. A load at 10:00:00.9 after before = 10:00:00.5
    // reads back as 10:00:00, so up to one second before `before` is allowed.
    EXPECT_LE(stamped->secsTo(before), 1);
}

TEST(ChannelDialects, EachFixtureLoadsWithItsFieldsItemsAndPaths)
{
    // Each case runs in the same test under its own trace, so one failing fixture names itself and
    // the other fixtures are still checked.
    for (const DialectCase& c : dialectCases) {
        SCOPED_TRACE(c.file);
        const QString location = modeltest::fixture(QString("feeds/") + c.file);
        // Taken just before Load, as the lower bound for a channel stamped with its parse time.
        const QDateTime before = QDateTime::currentDateTime();
        clsNewsChannel channel;
        // Index 7 is passed so the checks below can see it carried into the channel's Index and
        // into every Path.
        ASSERT_TRUE(channel.Load(location, 7));

        EXPECT_EQ(channel.Title(), c.title);
        EXPECT_EQ(channel.Link(), c.link);
        EXPECT_EQ(channel.Description(), c.description);
        if (c.date)
            EXPECT_EQ(channel.ChangeDate(), c.date);
        else
            expectStampedNow(channel.ChangeDate(), before);
        EXPECT_EQ(channel.Location(), location);  // whatever rdf:about the feed declared
        EXPECT_EQ(channel.Index(), 7);
        // The channel path is its index and a slash. Items add their 1-based position, so the
        // second item is "7/2".
        EXPECT_EQ(channel.Path(), "7/");

        // An ASSERT stops here on a count mismatch, because the loop below indexes c.items by
        // position and would otherwise read past its end.
        ASSERT_EQ(channel.Count(), static_cast<int>(c.items.size()));
        int position = 0;
        for (const model::clsNewsItem& item : channel) {
            // position is incremented before the checks, so the messages, Index and Path all
            // compare against 1-based numbers.
            const ItemFields& expected = c.items[position++];
            EXPECT_EQ(item.Title(), expected.title) << "item " << position;
            EXPECT_EQ(item.URL(), expected.url) << "item " << position;
            EXPECT_EQ(item.Description(), expected.description) << "item " << position;
            EXPECT_EQ(item.Index(), position);
            EXPECT_EQ(item.Path(), QString("7/%1").arg(position));
        }
    }
}

// Expected extras for one item. item is 1-based, date is the Date text ("" for none), and
// enclosures lists url, type and length in feed order.
struct ItemExtrasCase {
    const char* file;
    int item;
    const char* date;
    model::NewsEnclosures enclosures;
};

// Each item keeps its date as written, in order of preference, and its
// enclosures in the feed's order; ones without an address are left out.
TEST(ChannelDialects, ItemsKeepTheirDatesAndEnclosures)
{
    // The rows show that a length is kept as text even when it is not a number, and that a missing
    // type or length stays empty rather than dropping the enclosure.
    const ItemExtrasCase cases[] = {
        {"rss20_podcast.xml", 1, "Mon, 20 Mar 2006 18:00:00 GMT",
         {{"http://belfry.example.org/audio/2.mp3?from=feed&id=2", "audio/mpeg", "24986239"},
          {"http://belfry.example.org/video/2.mp4", "video/mp4", ""}}},
        {"rss20_podcast.xml", 2, "2006-03-13T18:00:00Z", {{"http://belfry.example.org/audio/1.ogg", "", "not a number"}}},
        {"rss20_podcast.xml", 3, "", {}},
        {"rss10.xml", 1, "2006-03-12T09:00:00+00:00", {}},
        {"atom_enclosures.xml", 1, "2006-03-21T09:30:00+01:00",
         {{"http://reel.example.com/feeds/media/one.ogg", "audio/ogg", "123456"},
          {"http://cdn.example.com/one.flac", "", ""}}},
        {"atom_enclosures.xml", 2, "2006-03-18T08:00:00Z", {}},
        {"atom03.xml", 1, "2006-03-15T06:20:00Z", {}},
        {"atom03.xml", 2, "2006-03-14T18:00:00Z", {}},
    };
    for (const ItemExtrasCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " item " + std::to_string(c.item));
        // Each case is loaded twice, once through the dialect's style sheet and once directly from
        // the bytes. Both routes must give the same date and enclosures.
        for (const bool throughSheet : {true, false}) {
            clsNewsChannel channel;
            const QByteArray bytes = modeltest::readFile(modeltest::fixture(QString("feeds/") + c.file));
            // The bytes are already read, so "memory:feed" is only a location name and is never
            // opened.
            ASSERT_TRUE(throughSheet ? channel.LoadThroughStyleSheet(bytes, "memory:feed", 1)
                                     : channel.LoadFromBytes(bytes, "memory:feed", 1));
            // The 1-based case number becomes a 0-based position in the item list.
            const model::clsNewsItem& item = channel.Items().at(c.item - 1);
            EXPECT_EQ(item.Date(), c.date);
            EXPECT_EQ(item.Enclosures(), c.enclosures);
        }
    }
}

// The guid expected for one 1-based item of a fixture; "" means the item must have none.
struct GuidCase {
    const char* file;
    int item;
    const char* guid;
};

// Each item keeps the feed's own name for it: the first RSS guid whether a
// link or not, an RDF item's rdf:about, an Atom entry's id; a day file
// without them gives none.
TEST(ChannelDialects, ItemsKeepTheirGuids)
{
    // Paths here are relative to the fixture root, so the day cache file can sit beside the feeds.
    // Empty expectations cover an RSS item without a guid, an Atom 0.3 entry and a day-file item.
    const GuidCase cases[] = {
        {"feeds/rss20.xml", 1, "http://orchard.example.com/news/cider-press"},
        {"feeds/rss20.xml", 3, "tag:orchard.example.com,2006:hedges"},
        {"feeds/rss20_fallbacks.xml", 2, "ropewalk-42"},
        {"feeds/rss20_fallbacks.xml", 3, "http://ropewalk.example.org/tar"},
        {"feeds/rss20_fallbacks.xml", 4, ""},
        {"feeds/rss10.xml", 1, "http://kiln.example.com/celadon"},
        {"feeds/atom.xml", 1, "tag:clocktower.example.org,2006:fast"},
        {"feeds/atom03.xml", 1, ""},
        {"cache/day_cache.xml", 1, ""},
    };
    for (const GuidCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " item " + std::to_string(c.item));
        // As for dates and enclosures, both loading routes must agree on every guid.
        for (const bool throughSheet : {true, false}) {
            clsNewsChannel channel;
            const QByteArray bytes = modeltest::readFile(modeltest::fixture(c.file));
            ASSERT_TRUE(throughSheet ? channel.LoadThroughStyleSheet(bytes, "memory:feed", 1)
                                     : channel.LoadFromBytes(bytes, "memory:feed", 1));
            EXPECT_EQ(channel.Items().at(c.item - 1).Guid(), c.guid);
        }
    }
}

// One inline feed with several channel elements, and what the single loaded channel must show.
struct MergeCase {
    const char* name;
    QByteArray feed;
    QStringList fields;  // title, link, description of the merged channel
    // Expected item titles in order. An item whose path is out of sequence shows as "misnumbered"
    // instead.
    QStringList itemTitles;
};

// Opens an RDF document with RSS 1.0 as the default namespace. It is left unclosed so each case
// appends its own body and closing tag.
const QByteArray rdfRoot = "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
                           "xmlns='http://purl.org/rss/1.0/'>";

// Several channel elements in one feed read into one channel: a later one
// replaces only the fields it has, and every item finds the channel it was
// written beside (or in).
TEST(ChannelDialects, ChannelElementsMergeAndLooseItemsFindTheirChannel)
{
    // In the second case a title of one space counts as no title, so "First" stays. In the third
    // case neither channel has a link or description, so both stay empty while the later title
    // wins.
    const MergeCase cases[] = {
        {"second channel without fields",
         "<rss><channel><title>First</title><link>http://first/</link><description>One</description>"
         "<item><title>a</title></item></channel><channel><item><title>b</title></item></channel></rss>",
         {"First", "http://first/", "One"}, {"a", "b"}},
        {"second channel with a blank title and its own link",
         "<rss><channel><title>First</title><link>http://first/</link><description>One</description></channel>"
         "<channel><title> </title><link>http://second/</link></channel></rss>",
         {"First", "http://second/", "One"}, {}},
        {"RSS items beside two channels",
         "<rss><item><title>before</title></item><channel><title>First</title><item><title>in 1</title></item>"
         "</channel><item><title>after 1</title></item><channel><title>Second</title></channel>"
         "<item><title>after 2</title></item></rss>",
         {"Second", "", ""}, {"before", "in 1", "after 1", "after 2"}},
        {"RDF items before, beside and after two channels",
         rdfRoot + "<item><title>before</title></item><channel rdf:about='x'><title>First</title>"
                   "<description>One</description></channel><item><title>after 1</title></item>"
                   "<channel rdf:about='y'><link>http://second/</link></channel>"
                   "<item><title>after 2</title></item></rdf:RDF>",
         {"First", "http://second/", "One"}, {"before", "after 1", "after 2"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsNewsChannel channel;
        // Index 3 is passed so every item path must read "3/N".
        ASSERT_TRUE(channel.LoadFromBytes(c.feed, "memory:feed", 3));
        EXPECT_EQ(QStringList({channel.Title(), channel.Link(), channel.Description()}), c.fields);
        QStringList titles;
        for (const model::clsNewsItem& item : channel)
            titles.append(item.Path() == QString("3/%1").arg(titles.size() + 1) ? item.Title() : "misnumbered");
        EXPECT_EQ(titles, c.itemTitles);
        // Location stays the name passed in, even in the RDF case whose channels declare rdf:about
        // values.
        EXPECT_EQ(channel.Location(), "memory:feed");
    }
}

} // namespace
