// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/PlainFeeds.h"
#include "model/clsNewsChannel.h"
#include "support/ChannelDifference.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using model::clsNewsChannel;
using model::PlainFeedRead;
using modeltest::errorFrom;

namespace {

// Checks that readPlainFeed, the one-pass reader, and the style-sheet loader agree on RSS, RDF and
// Atom feeds. Each table case gives the feed bytes and the PlainFeedRead that readPlainFeed must
// report. Every case is also loaded once through LoadThroughStyleSheet and once through
// LoadFromBytes, and the two must match in result, error and channel contents. The fixture tests
// repeat that comparison over every stored feed, require the one-pass read for one feed of each
// dialect, expect an edited style sheet to make the reader decline, and check that a declined feed
// leaves the channel untouched. Every load is given this same location.
const QString location = "http://feed.example.com/plain.xml";

// What one load produced: the loader's boolean answer, any error errorFrom reported while running
// it, and the channel it filled. The channel starts default-constructed, so two loads of the same
// bytes begin from equal channels.
struct Outcome {
    bool loaded = false;
    std::optional<model::NewsError> error;
    clsNewsChannel channel;
};

// Runs one of the two loaders on a fresh Outcome. The assignment to loaded happens only if the
// loader returns, so a load that ends in an error keeps loaded false and carries the error
// instead.
Outcome load(bool throughSheet, const QByteArray& bytes)
{
    Outcome outcome;
    outcome.error = errorFrom([&] {
        outcome.loaded = throughSheet ? outcome.channel.LoadThroughStyleSheet(bytes, location, 3)
                                      : outcome.channel.LoadFromBytes(bytes, location, 3);
    });
    return outcome;
}

// Loading the bytes gives what running the style sheet gives: the same
// answer, the same error, the same channel.
void expectSameAsStyleSheet(const QByteArray& bytes)
{
    const Outcome sheet = load(true, bytes);
    const Outcome loaded = load(false, bytes);
    EXPECT_EQ(loaded.loaded, sheet.loaded);
    // An ASSERT rather than an EXPECT, because the lines below dereference both errors. If only
    // one side failed, the comparison stops here instead of reading an empty optional.
    ASSERT_EQ(loaded.error.has_value(), sheet.error.has_value());
    // When neither side failed there is nothing more to compare on errors; a matching number and
    // description are both required.
    if (sheet.error) {
        EXPECT_EQ(loaded.error->number(), sheet.error->number());
        EXPECT_EQ(loaded.error->description(), sheet.error->description());
    }
    // channelDifference describes every field in which the two channels differ, and an empty text
    // means they are equal. Comparing it as a std::string puts that description in the failure
    // message.
    EXPECT_EQ(testsupport::channelDifference(loaded.channel, sheet.channel).toStdString(), "");
}

// Runs the one-pass reader on a throwaway channel and returns only its verdict. The channel's
// contents are checked separately, by comparing full loads in expectSameAsStyleSheet.
PlainFeedRead readPlainly(const QByteArray& bytes)
{
    clsNewsChannel channel;
    return model::readPlainFeed(bytes, location, 3, channel);
}

// Builds UTF-16 input by prefixing U+FEFF and reinterpreting QString's code units as raw bytes,
// two per unit. The byte order is therefore the host's. For example, "ab" becomes three code
// units, or six bytes.
QByteArray utf16WithByteOrderMark(const QString& text)
{
    const QString marked = QChar(QChar::ByteOrderMark) + text;
    return QByteArray(reinterpret_cast<const char*>(marked.utf16()), marked.size() * 2);
}

// An XML declaration and an open Atom 1.0 root with Atom as the default namespace. The root is
// left unclosed, so each case that uses it must end with its own </feed>.
const QByteArray atomHead = "<?xml version='1.0'?>\n<feed xmlns='http://www.w3.org/2005/Atom'>";

// One table row: name becomes the test name and the failure label, feed holds the exact input
// bytes, and read is the verdict expected from readPlainFeed.
struct PlainCase {
    const char* name;
    QByteArray feed;
    PlainFeedRead read;
};

// An open RSS 2.0 root that binds the dc and content prefixes, which the cases use for dc:date,
// dc:title and content:encoded. Each case closes it with </rss>.
const QByteArray rssHead = "<?xml version='1.0'?>\n<rss version='2.0' xmlns:dc='http://purl.org/dc/elements/1.1/' "
                           "xmlns:content='http://purl.org/rss/1.0/modules/content/'>";
// An open rdf:RDF root whose default namespace is the RSS 1.0 one, so unprefixed channel and item
// elements in the cases fall into it. It also binds dc. Each case closes it with </rdf:RDF>.
const QByteArray rdfHead = "<?xml version='1.0'?>\n<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
                           "xmlns='http://purl.org/rss/1.0/' xmlns:dc='http://purl.org/dc/elements/1.1/'>";

// The expected verdicts are Read, NotPlain or NoChannel, and the cases with each verdict are
// grouped together near the end. Whatever a case's verdict, the test also demands identical
// results from LoadFromBytes and the style sheet, so the NotPlain and NoChannel rows still check
// that both loaders agree.
const PlainCase plainCases[] = {
    {"guid and link fallbacks", rssHead + R"(<channel><title>G</title>
        <item><title>blank link, guid marked not a link, then a link guid</title><link>
          </link><guid isPermaLink="false">urn:not-a-link</guid><guid>http://g.example/2</guid></item>
        <item><title>a guid marked in another namespace still counts</title>
          <guid xmlns:x="urn:x" x:isPermaLink="false"> http://g.example/3 </guid></item>
        <item><title>isPermaLink="False" is not "false"</title><guid isPermaLink="False">http://g.example/4</guid></item>
        <item><title>the first guid decides</title><guid>  </guid><guid>http://g.example/5</guid></item>
        <item><link>http://g.example/6</link><guid>http://g.example/not-this</guid></item>
        </channel></rss>)", PlainFeedRead::Read},
    {"guids name items whatever they say of links", rssHead + R"(<channel><title>N</title>
        <item><title>not a link</title><guid isPermaLink="false"> tag:n.example,2006:1 </guid></item>
        <item><title>first names, second links</title><guid isPermaLink="false">urn:n:2</guid>
          <guid>http://n.example/2</guid><guid>urn:n:not-this</guid></item>
        <item><title>markup inside</title><guid>urn:<b>n</b>:3</guid></item>
        <item><title>a blank first guid names nothing</title><guid> </guid><guid>urn:n:4</guid></item>
        <item><title>in a namespace</title><x:guid xmlns:x="urn:x">urn:n:not-this</x:guid></item>
        <item><title>a day file's own is not read in RSS</title>
          <hl:guid xmlns:hl="urn:x-headliner:day-file">urn:n:not-this</hl:guid></item>
        </channel></rss>)", PlainFeedRead::Read},
    {"RDF items named by rdf:about, else by a day file's hl:guid", rdfHead + R"(
        <channel rdf:about="http://r.example/rss"><title>R</title><link>http://r.example/</link></channel>
        <item rdf:about=" http://r.example/1 "><title>about</title><link>http://r.example/1</link></item>
        <item rdf:about=""><title>blank about</title><hl:guid xmlns:hl="urn:x-headliner:day-file"> urn:r:2 </hl:guid>
          <hl:guid xmlns:hl="urn:x-headliner:day-file">urn:r:not-this</hl:guid></item>
        <item rdf:about="urn:r:3"><title>about first</title>
          <hl:guid xmlns:hl="urn:x-headliner:day-file">urn:r:not-this</hl:guid></item>
        <item about="urn:r:not-this"><title>an about in no namespace is none</title></item>
        </rdf:RDF>)", PlainFeedRead::Read},
    {"Atom ids", atomHead + R"(<title>A</title>
        <entry><title>one</title><id> tag:a.example,2006:1 </id><id>tag:not-this</id></entry>
        <entry><title>blank first</title><id> </id><id>tag:not-this</id></entry>
        <entry><title>markup inside</title><id>tag:<b>a</b>:3</id></entry>
        <entry><title>in a namespace</title><x:id xmlns:x="urn:x">tag:not-this</x:id></entry>
        <entry><title>none</title></entry>
        </feed>)", PlainFeedRead::Read},
    {"description fallbacks", rssHead + R"(<channel><description>  </description><description>second</description>
        <item><description> </description><content:encoded><![CDATA[<p>full</p>]]></content:encoded></item>
        <item><description>kept  as
          written</description><content:encoded>not this</content:encoded></item>
        <item><content:encoded>first</content:encoded><content:encoded>second</content:encoded></item>
        <item><description/></item>
        </channel></rss>)", PlainFeedRead::Read},
    {"text inside markup, comments, CDATA and references", rssHead + R"(<channel>
        <title>  Split <b>by <i>markup</i></b><!-- not text -->and<?pi not text?>	tabs&#13;&#10;and&#160;nbsp </title>
        <link>http://m.example/?a=1&amp;b=2</link>
        <item><title><![CDATA[ <cdata> & text ]]></title><description>&lt;p&gt;escaped &eacute;&nbsp;&hellip;</description></item>
        </channel></rss>)", PlainFeedRead::Read},
    {"dates by preference, first with words", rssHead + R"(<channel><dc:date>2006-01-01</dc:date>
        <pubDate>  </pubDate><pubDate>Mon, 02 Jan 2006  10:00:00 GMT</pubDate>
        <lastBuildDate/><lastBuildDate>
          Tue, 03 Jan 2006 10:00:00 GMT </lastBuildDate>
        </channel><channel><title>second, dated by dc:date only</title><dc:date> 2006-01-04 </dc:date></channel>
        <channel><title>third, no date</title><lastBuildDate>  </lastBuildDate></channel></rss>)", PlainFeedRead::Read},
    {"items beside and between channels", rssHead + R"(<item><title>before every channel</title></item>
        <channel><title>one</title><link>http://one.example/</link><item><title>own 1</title></item></channel>
        <item><title>after one</title></item>
        <x:channel xmlns:x="urn:x"><title>not read</title><item><title>not read</title></item></x:channel>
        <item><title>after the channel in a namespace: dropped</title></item>
        <channel><description>two keeps one's title</description><item><title>own 2</title></item></channel>
        <x:item xmlns:x="urn:x"><title>an item in a namespace is no item</title></x:item>
        <item xmlns="urn:y"><title>nor in a default one</title></item>
        <item><title>after two</title></item></rss>)", PlainFeedRead::Read},
    {"items before a first channel in a namespace", rssHead + R"(<item><title>dropped</title></item>
        <x:channel xmlns:x="urn:x"/><channel><title>read</title><item><title>kept</title></item></channel></rss>)",
     PlainFeedRead::Read},
    {"fields in a namespace are extensions", rssHead + R"(<channel><dc:title>not the title</dc:title>
        <title xmlns="urn:z">nor this</title><item><dc:title>not the title</dc:title>
        <x:link xmlns:x="urn:x">not the link</x:link><link>http://l.example/</link></item></channel></rss>)",
     PlainFeedRead::Read},
    {"declared entities without markup", R"(<?xml version="1.0"?><!DOCTYPE rss [<!ENTITY who "Ann and Bo">]>
        <rss><channel><title>&who; wrote</title><item><title>&who;</title></item></channel></rss>)",
     PlainFeedRead::Read},
    {"RSS 1.0 with items around and in other namespaces", rdfHead + R"(
        <item><title>before the channel</title><link>http://r.example/0</link><description>d0</description></item>
        <channel rdf:about="http://r.example/rss"><title> RDF  one </title><link>http://r.example/</link>
          <description>  </description><dc:date> 2006-03-12 </dc:date><lastBuildDate/>
          <items><rdf:Seq><rdf:li rdf:resource="http://r.example/1"/></rdf:Seq></items></channel>
        <item><title>one</title><link> http://r.example/1 </link><link>not this</link><description>d1</description></item>
        <item xmlns="http://my.netscape.com/rdf/simple/0.9/"><title>RSS 0.90 item</title><link>http://r.example/2</link></item>
        <x:item xmlns:x="urn:x"><x:title>any namespace</x:title><title>not its own namespace</title></x:item>
        <channel xmlns=""><title>no namespace</title><lastBuildDate>Wed, 01 Feb 2006</lastBuildDate></channel>
        <item><title>after the second channel</title><dc:title>not this</dc:title></item>
        </rdf:RDF>)", PlainFeedRead::Read},
    {"an rdf prefix bound elsewhere is still the RDF root",
     R"(<rdf:RDF xmlns:rdf="urn:other"><channel><title>t</title></channel><item><title>i</title></item></rdf:RDF>)",
     PlainFeedRead::Read},
    {"line ends in text and CDATA", rssHead + "<channel><title>a\rb</title><item><title>c\r\nd&#13;e</title>"
                                              "<description><![CDATA[f\rg\r\nh]]></description></item></channel></rss>",
     PlainFeedRead::Read},
    {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><rss><channel><title>Caf\xe9</title>"
                   "<item><title>\xbd price</title></item></channel></rss>", PlainFeedRead::Read},
    {"UTF-16 with a byte order mark",
     utf16WithByteOrderMark("<rss><channel><title>Wide \u00e9</title><item><title>i</title></item></channel></rss>"),
     PlainFeedRead::Read},
    {"Atom fields: the first of each, blanks skipped where words count", atomHead + R"(
        <title> </title><title>second title ignored</title><updated>  </updated><updated> 2006-05-01 </updated>
        <modified>not this</modified><subtitle/><tagline>also a subtitle, but the first one decides</tagline>
        <link rel="self" href="http://a.example/self"/><link rel="alternate" href=" http://a.example/ "/>
        <link href="http://a.example/not-this"/>
        <x:entry xmlns:x="urn:x"><title>not an entry</title></x:entry>
        <entry><x:title xmlns:x="urn:x">not the title</x:title><title>t <b>split</b>  over
          lines</title><link rel="enclosure" href="http://a.example/e.mp3"/><link href="http://a.example/1"/>
          <content src="http://a.example/out"/><summary type="html">&lt;b&gt;s&lt;/b&gt;</summary></entry>
        <entry><content type="text"> </content><content>second content ignored</content></entry>
        <entry><title><entry><title>a nested entry is text</title></entry></title></entry>
        </feed>)", PlainFeedRead::Read},
    {"Atom XHTML: div or not, attributes, empty elements, text around", atomHead + R"(
        <entry><content type="xhtml">before <div xmlns="http://www.w3.org/1999/xhtml" class="dropped"> in
          <p a="1 &amp; &lt;2&gt;" b='"q"'>x<br/>y<span></span></p> </div> after <p>dropped</p></content></entry>
        <entry><content type="xhtml">text &amp; <b xmlns:h="urn:h" h:c="v">first element no div</b> tail</content></entry>
        <entry><content type="xhtml">only &lt;text&gt;</content></entry>
        <entry><content type="xhtml"><div/></content><summary>empty div wins</summary></entry>
        <entry><content type="xhtml"><p>one</p><div>a second-place div is kept whole</div></content></entry>
        <entry><summary type="application/xhtml+xml"><x:div xmlns:x="http://www.w3.org/1999/xhtml">
          <x:i>prefixed</x:i></x:div></summary></entry>
        <entry><content type="xhtml"><![CDATA[<cdata & more>]]><div>x</div></content></entry>
        </feed>)", PlainFeedRead::Read},
    {"Atom text types and 0.3 modes", R"(<feed xmlns="http://purl.org/atom/ns#">
        <tagline mode="escaped" type="text/plain">&lt;i&gt;escaped&lt;/i&gt;</tagline>
        <entry><content type="TEXT">case &amp; counts</content></entry>
        <entry><content type="text/html">&lt;p&gt;html&lt;/p&gt;</content></entry>
        <entry><content mode="base64">aGk=</content></entry>
        <entry><content>"quoted" &gt; 'single' &amp;amp;</content></entry>
        </feed>)", PlainFeedRead::Read},
    {"Atom links against xml:base", R"(<feed xmlns="http://www.w3.org/2005/Atom"
          xml:base=" http://b.example/dir/page?q=1#f "><link href="sub/x"/>
        <entry><link href="http://abs.example/"/></entry>
        <entry xml:base="http://h.example"><link href="a"/></entry>
        <entry xml:base="http://h.example?x"><link href="a"/></entry>
        <entry xml:base="urn:isbn:123"><link href="a/b"/></entry>
        <entry xml:base="relative/base/"><link href="a"/></entry>
        <entry xml:base=""><link href="a"/></entry>
        <entry xml:base="1http://bad.scheme/"><link href="a"/></entry>
        <entry><link href="b:c/d"/></entry>
        <entry><link href="./a/../b"/></entry>
        <entry><link href="//other.example/p"/></entry>
        <entry><link href="/root"/></entry>
        <entry><link href="?only"/></entry>
        <entry><link href="#only"/></entry>
        <entry><link href=""/></entry>
        <entry><link/></entry>
        <entry><link rel="alternate" href="a?x=1&amp;y=2" xml:base="http://l.example/x/y"/></entry>
        <entry xml:base="http://e.example/"><link href="x" xml:base="rel/"/></entry>
        </feed>)", PlainFeedRead::Read},
    {"Atom attributes a DTD only defaults", R"(<!DOCTYPE feed [<!ATTLIST link rel CDATA "self">]>
        <feed xmlns="http://www.w3.org/2005/Atom"><link href="http://d.example/"/><entry><link href="x"/></entry>
        </feed>)", PlainFeedRead::Read},
    {"RSS attributes a DTD only defaults", R"(<!DOCTYPE rss [<!ATTLIST guid isPermaLink CDATA "false">]>
        <rss><channel><item><guid>http://g.example/</guid></item></channel></rss>)", PlainFeedRead::Read},
    {"Atom 1.0 with an empty feed", "<feed xmlns='http://www.w3.org/2005/Atom'/>", PlainFeedRead::Read},
    {"Atom in another namespace", "<feed xmlns='http://www.w3.org/2005/Atom#'><title>t</title></feed>",
     PlainFeedRead::NotPlain},
    {"Atom root in no namespace", "<feed><title>t</title></feed>", PlainFeedRead::NotPlain},
    {"no channel", "<rss version='2.0'><item><title>alone</title></item></rss>", PlainFeedRead::NoChannel},
    {"RDF without channel", rdfHead + "<item><title>alone</title></item></rdf:RDF>", PlainFeedRead::NoChannel},
    {"RSS in a default namespace", R"(<rss xmlns="http://backend.userland.com/rss2"><channel><title>t</title>
        <item><title>i</title></item></channel></rss>)", PlainFeedRead::NotPlain},
    {"an entity holding markup", R"(<!DOCTYPE rss [<!ENTITY b "<b>bold</b>">]>
        <rss><channel><title>a &b; title</title><item><title>&b;</title></item></channel></rss>)",
     PlainFeedRead::NotPlain},
    {"an undeclared prefix", R"(<rss><channel><x:title>t</x:title><title>t</title></channel></rss>)",
     PlainFeedRead::NotPlain},
    {"not well-formed", "<rss><channel><title>t</title><item></channel></rss>", PlainFeedRead::NotPlain},
    {"another dialect", "<scriptingNews><header><channelTitle>t</channelTitle></header></scriptingNews>",
     PlainFeedRead::NotPlain},
    {"an entity loop", R"(<!DOCTYPE rss [<!ENTITY a "&b;"><!ENTITY b "&a;">]><rss><channel><title>&a;</title>
        </channel></rss>)", PlainFeedRead::NotPlain},
};

// Lets gtest print a case by its name instead of dumping the whole PlainCase, feed bytes included,
// in failure messages.
void PrintTo(const PlainCase& plainCase, std::ostream* out)
{
    *out << plainCase.name;
}

class PlainFeeds : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainFeeds, AreReadInOnePassAsTheirStyleSheetReadsThem)
{
    // Checks the verdict first. The next line then compares full loads, which covers channel
    // contents even when the verdict is not Read.
    EXPECT_EQ(readPlainly(GetParam().feed), GetParam().read);
    expectSameAsStyleSheet(GetParam().feed);
}

// Turns each case name into a gtest test name. gtest allows only letters, digits and underscores,
// and rejects duplicate names, so names must stay distinct after this rewriting.
INSTANTIATE_TEST_SUITE_P(Cases, PlainFeeds, ::testing::ValuesIn(plainCases),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             // Each run of other characters becomes a single underscore. For
                             // example, "UTF-16 with a byte order mark" becomes
                             // "UTF_16_with_a_byte_order_mark", and "ISO-8859-1" becomes
                             // "ISO_8859_1".
                             name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return name.toStdString();
                         });

// Compares the two loaders over every .xml file in both fixture folders, whatever verdict the
// one-pass reader would give. QDir::Files skips subfolders, and a folder with no matches passes
// without checking anything.
TEST(PlainFeedFixtures, EveryFixtureLoadsAsThroughItsStyleSheet)
{
    for (const char* folder : {"feeds", "cache"}) {
        const QDir dir(modeltest::fixture(folder));
        for (const QString& name : dir.entryList({"*.xml"}, QDir::Files)) {
            // Names the folder and file in any failure raised inside this iteration.
            SCOPED_TRACE((QString(folder) + '/' + name).toStdString());
            expectSameAsStyleSheet(modeltest::readFile(dir.filePath(name)));
        }
    }
}

// Unlike the previous test, which only asks that the loaders agree, this one requires the one-pass
// reader to accept each listed real feed outright, with one or more files per dialect.
TEST(PlainFeedFixtures, RealFeedsOfEachDialectAreReadInOnePass)
{
    for (const char* name : {"feeds/rss091.xml", "feeds/rss092.xml", "feeds/rss20.xml", "feeds/two_channels.xml",
                             "feeds/rss_loose_items.xml", "feeds/rss090.xml", "feeds/rss10.xml",
                             "feeds/rss10_mixed.xml", "cache/day_cache.xml", "feeds/atom.xml", "feeds/atom03.xml",
                             "feeds/atom_base.xml", "feeds/atom_text_types.xml", "feeds/atom_prefixed.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readPlainly(modeltest::readFile(modeltest::fixture(name))), PlainFeedRead::Read);
    }
}

TEST(PlainFeedFixtures, AnEditedStyleSheetIsRunInstead)
{
    // Pairs each style sheet with a feed of that sheet's dialect, so the feed would read plainly
    // if the sheet were unchanged.
    for (const auto& [sheetName, feed] : {std::pair{"rss091.xsl", "feeds/rss20.xml"}, {"atom.xsl", "feeds/atom.xml"}}) {
        SCOPED_TRACE(sheetName);
        modeltest::ProgramFolderWithSheets folder({sheetName});
        QFile sheet(folder.xslFolder() + "/" + sheetName);
        // Append keeps the sheet's text and only adds to its end. If opening fails the case stops,
        // because an unedited sheet would make the expectation below test nothing.
        ASSERT_TRUE(sheet.open(QIODevice::Append));
        sheet.write("<!-- edited -->\n");
        sheet.close();

        // A trailing comment changes only the sheet's bytes, not what it does, yet readPlainFeed
        // is expected to decline the feed.
        EXPECT_EQ(readPlainly(modeltest::readFile(modeltest::fixture(feed))), PlainFeedRead::NotPlain);
    }
}

// The feed is not well-formed, because its item is never closed. Neither the title set beforehand
// nor the item count may change, so readPlainFeed must not leave partly read results in the
// channel.
TEST(PlainFeedFixtures, ANotPlainFeedLeavesTheChannelAsItWas)
{
    clsNewsChannel channel;
    channel.setTitle("kept");
    EXPECT_EQ(model::readPlainFeed("<rss><channel><title>t</title></channel><item></rss>", location, 1, channel),
              PlainFeedRead::NotPlain);
    EXPECT_EQ(channel.Title(), "kept");
    EXPECT_EQ(channel.Count(), 0);
}

// U+FEFF opening a text is a character of the feed, not a byte-order mark.
TEST(PlainFeedFixtures, ATextOpeningWithZeroWidthNoBreakSpaceKeepsIt)
{
    // The mark appears in three forms: as a character reference in the channel title, as raw bytes
    // at the start of the item title, and again as a reference in the description. Each is
    // expected to survive as a leading U+FEFF.
    const QByteArray feed = "<rss><channel><title>&#xFEFF;Channel</title><item><title>\xEF\xBB\xBFItem</title>"
                            "<description>&#xFEFF;Text</description></item></channel></rss>";
    const QString mark(QChar(0xFEFF));
    // Both loaders must keep the mark, so the same expectations run once for each path.
    for (const bool throughSheet : {false, true}) {
        SCOPED_TRACE(throughSheet ? "style sheet" : "one pass");
        const Outcome outcome = load(throughSheet, feed);
        ASSERT_TRUE(outcome.loaded);
        EXPECT_EQ(outcome.channel.Title(), mark + "Channel");
        ASSERT_EQ(outcome.channel.Count(), 1);
        EXPECT_EQ(outcome.channel.Items().at(0).Title(), mark + "Item");
        EXPECT_EQ(outcome.channel.Items().at(0).Description(), mark + "Text");
    }
}

} // namespace
