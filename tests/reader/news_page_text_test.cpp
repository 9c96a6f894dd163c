// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/NewsPageText.h"
#include "model/GeneralDate.h"
#include "support/QtPrinting.h"

#include <QDateTime>
#include <QTimeZone>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using model::clsNewsChannel;
using model::clsNewsItem;

// An item with only its title, link and description set; date and enclosures stay unset unless a
// test adds them.
clsNewsItem makeItem(const QString& title, const QString& url, const QString& description)
{
    clsNewsItem item;
    item.setTitle(title);
    item.setURL(url);
    item.setDescription(description);
    return item;
}

// The closing rule that ends each channel page in these tests.
const QString kRule = QStringLiteral("<b>---------------------------------</b><br/><br/>");

// One item-page case. channelLink defaults to empty and is the base that relative item links are
// resolved against.
struct ItemCase {
    const char* name;
    QString title, url, description;
    bool gotoLink;
    QString expected;
    QString channelLink = {};
};

// Lets gtest print a failing parameter by its case name instead of its bytes.
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class ItemPageText : public ::testing::TestWithParam<ItemCase> {};

// Only the channel's link is set, as the base for relative addresses; every other channel field
// stays empty.
TEST_P(ItemPageText, IsBuiltAsDescribed)
{
    const ItemCase& c = GetParam();
    clsNewsItem item = makeItem(c.title, c.url, c.description);
    clsNewsChannel channel;
    channel.setLink(c.channelLink);
    EXPECT_EQ(reader::BuildPageText(&item, c.gotoLink, &channel).toStdString(), c.expected.toStdString());
}

// An item page is title, link anchor and description joined by <br/>. An empty title or
// description drops out with its <br/>, while the anchor stays even with an empty href. Titles are
// reduced to their text and escaped again, so "&#x0024;4300 <sup>2</sup> &amp; a&lt;b" becomes
// "$4300 2 &amp; a&lt;b". A title that reads as an address, or shows nothing, is dropped. With
// gotoLink only the resolved web link is returned, with scheme and host lowercased, or nothing for
// script, file or missing links.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemPageText,
    ::testing::Values(
        ItemCase{"full", "T", "http://a/1", "<p>D</p>", false,
                 "T<br/><a href=\"http://a/1\">http://a/1</a><br/><p>D</p>"},
        ItemCase{"no description", "T", "http://a/1", "", false,
                 "T<br/><a href=\"http://a/1\">http://a/1</a>"},
        ItemCase{"no url: an empty link", "T", "", "D", false, "T<br/><a href=\"\"></a><br/>D"},
        // Content stays content: no title line rather than a bare address.
        ItemCase{"no title", "", "http://a/1", "D", false,
                 "<a href=\"http://a/1\">http://a/1</a><br/>D"},
        ItemCase{"title reads as an address", "http://title", "http://a/1", "", false,
                 "<a href=\"http://a/1\">http://a/1</a>"},
        ItemCase{"title reads as a secure address", "https://title", "", "D", false,
                 "<a href=\"\"></a><br/>D"},
        ItemCase{"capital scheme in the title is a title", "HTTP://title", "http://a/1", "", false,
                 "HTTP://title<br/><a href=\"http://a/1\">http://a/1</a>"},
        ItemCase{"title shown as its text, escaped", "&#x0024;4300 <sup>2</sup> &amp; a&lt;b", "", "", false,
                 "$4300 2 &amp; a&lt;b<br/><a href=\"\"></a>"},
        ItemCase{"title that shows nothing", "<img src=x>", "", "D", false, "<a href=\"\"></a><br/>D"},
        ItemCase{"goto link", "T", "https://a/1", "D", true, "https://a/1"},
        // A web link in capitals is a web link all the same: it is written
        // as browsers read it, and so navigated to.
        ItemCase{"goto link, capital scheme", "T", "HTTP://A/1", "D", true, "http://a/1"},
        ItemCase{"goto link without a url", "T", "", "D", true, ""},
        ItemCase{"relative link read against the channel link", "T", "/odd/2.html",
                 "<a href=\"story.html\">s</a>", false,
                 "T<br/><a href=\"http://host/odd/2.html\">http://host/odd/2.html</a>"
                 "<br/><a href=\"http://host/odd/story.html\">s</a>",
                 "http://host/feed/"},
        ItemCase{"goto relative link", "T", "2.html", "", true, "http://host/feed/2.html", "http://host/feed/"},
        ItemCase{"relative link without a web channel link", "T", "2.html", "", false,
                 "T<br/><a href=\"\"></a>", "file:///feeds/"},
        ItemCase{"script link shown as no link", "T", "javascript:alert(1)", "", false, "T<br/><a href=\"\"></a>"},
        ItemCase{"goto script link", "T", "javascript:alert(1)", "", true, ""},
        ItemCase{"goto file link", "T", "file:///etc/hostname", "", true, ""},
        ItemCase{"markup characters in a link", "T", "http://a/?x=1&y=\"2\"><b>", "", false,
                 "T<br/><a href=\"http://a/?x=1&amp;y=%222%22%3E%3Cb%3E\">http://a/?x=1&amp;y=%222%22%3E%3Cb%3E</a>"},
        ItemCase{"description sanitised", "T", "http://a/1",
                 "<style>p { display: none }</style><p onclick=\"x()\">D</p><script>x()</script>", false,
                 "T<br/><a href=\"http://a/1\">http://a/1</a><br/><p>D</p>"},
        ItemCase{"description without an item link read against the channel's", "T", "",
                 "<img src=\"p.png\">", false, "T<br/><a href=\"\"></a><br/><img src=\"http://host/feed/p.png\">",
                 "http://host/feed/"}));

// With nothing but a title, the rule follows the title directly, with no <br/> between them.
TEST(ChannelPageText, BareChannelIsTitleAndRule)
{
    clsNewsChannel channel;
    channel.setTitle("C");
    EXPECT_EQ(reader::BuildPageText(&channel, false),
              "<font size=\"4\" weight=\"bold\">C</font>" + kRule);
}

// Channel and item titles lose their tags and decode their entities, then are escaped again:
// "&#49;" shows as "1" and "&lt;&gt;" stays escaped. An item with no link gets no anchor here,
// unlike on an item page.
TEST(ChannelPageText, TitlesAreTheirTextEscaped)
{
    clsNewsChannel channel;
    channel.setTitle("<i>C</i> &lt;&gt;");
    channel.Items().push_back(makeItem("<script>x</script>T&#49;", "", ""));
    EXPECT_EQ(reader::BuildPageText(&channel, false).toStdString(),
              ("<font size=\"4\" weight=\"bold\">C &lt;&gt;</font><br/>T1<br/>" + kRule).toStdString());
}

// Each item begins with <br/> and each part it has ends with one, so the empty second item leaves
// a lone <br/>. gotoLink changes nothing on a channel page.
TEST(ChannelPageText, ListsDescriptionAndEveryItemWhateverGotoLink)
{
    clsNewsChannel channel;
    channel.setTitle("C");
    channel.setDescription("about C");
    channel.Items().push_back(makeItem("T1", "http://a/1", "D1"));
    channel.Items().push_back(makeItem("", "", ""));
    channel.Items().push_back(makeItem("", "https://a/3", ""));
    const QString expected = "<font size=\"4\" weight=\"bold\">C</font><br/>about C<br/>"
                             "<br/>T1<br/><a href=\"http://a/1\">http://a/1</a><br/>D1<br/>"
                             "<br/>"
                             "<br/><a href=\"https://a/3\">https://a/3</a><br/>"
        + kRule;
    EXPECT_EQ(reader::BuildPageText(&channel, false), expected);
    EXPECT_EQ(reader::BuildPageText(&channel, true), expected);
}

TEST(ChannelPageText, LinksAreReadAgainstTheChannelLinkAndItsFeedsAddress)
{
    clsNewsChannel channel;
    channel.setTitle("C");
    channel.setLocation("https://host/feeds/news.xml");
    channel.setLink("/news/");
    channel.setDescription("<a href=\"about.html\" onclick=\"x()\">about</a><meta http-equiv=\"refresh\">");
    channel.Items().push_back(makeItem("T1", "1.html", "<img src=\"1.png\">"));
    channel.Items().push_back(makeItem("T2", "javascript:x()", "<img src=\"2.png\">"));
    const QString expected = "<font size=\"4\" weight=\"bold\">C</font>"
                             "<br/><a href=\"https://host/news/about.html\">about</a><br/>"
                             "<br/>T1<br/><a href=\"https://host/news/1.html\">https://host/news/1.html</a>"
                             "<br/><img src=\"https://host/news/1.png\"><br/>"
                             "<br/>T2<br/><img src=\"https://host/news/2.png\"><br/>"
        + kRule;
    EXPECT_EQ(reader::BuildPageText(&channel, false).toStdString(), expected.toStdString());
}

// The date goes under the title, the enclosures after the description.
TEST(ItemPageExtras, DateUnderTheTitleAndEnclosuresAfterTheDescription)
{
    clsNewsItem item = makeItem("T", "http://a/1", "<p>D</p>");
    // An instant with a +01:00 offset, shown in the local zone through generalDateText, so the
    // expectation holds in whatever zone the test runs.
    const QString iso = "2006-03-21T09:30:00+01:00";
    item.setDate(iso);
    // The & is escaped and < > are percent-encoded in both href and text, and the size of 2048 is
    // shown through the current locale's formattedDataSize.
    item.setEnclosures({{"https://a/e.mp3?x=1&y=<2>", "audio/mpeg", "2048"}});
    const QString shown = model::generalDateText(QDateTime::fromString(iso, Qt::ISODate).toLocalTime());
    EXPECT_EQ(reader::BuildPageText(&item, false),
              "T<br/>" + shown + "<br/><a href=\"http://a/1\">http://a/1</a><br/><p>D</p>"
              "<br/><a href=\"https://a/e.mp3?x=1&amp;y=%3C2%3E\">https://a/e.mp3?x=1&amp;y=%3C2%3E</a>"
              " (audio/mpeg, " + QLocale().formattedDataSize(2048) + ")");
    // With gotoLink the date and enclosures are left out and only the link remains.
    EXPECT_EQ(reader::BuildPageText(&item, true), "http://a/1");
}

struct ExtrasCase {
    const char* name;
    QString date;
    model::NewsEnclosures enclosures;
    QString expected;  // what follows "T<br/>", the link and the description
};

TEST(ItemPageExtras, FeedTextIsEscapedAndOnlyWebAddressesAreLinks)
{
    const QString rfc822 = "Mon, 20 Mar 2006 18:00:00 GMT";
    const ExtrasCase cases[] = {
        {"an RFC 822 date in the user's locale", rfc822, {},
         model::generalDateText(QDateTime(QDate(2006, 3, 20), QTime(18, 0), QTimeZone::utc()).toLocalTime())
             + "<br/>"},
        {"an RFC 822 date with a two-digit year and a US zone", "20 Mar 06 13:00 EST", {},
         model::generalDateText(QDateTime(QDate(2006, 3, 20), QTime(18, 0), QTimeZone::utc()).toLocalTime())
             + "<br/>"},
        {"an unknown zone is no date", "Mon, 20 Mar 2006 18:00:00 XYZ", {}, "Mon, 20 Mar 2006 18:00:00 XYZ<br/>"},
        {"a date that does not parse, as written and escaped", "<b>last</b> Tuesday", {},
         "&lt;b&gt;last&lt;/b&gt; Tuesday<br/>"},
        {"no type, a length that is no number", "", {{"http://a/e", "", "lots"}},
         "<br/><a href=\"http://a/e\">http://a/e</a>"},
        {"an address of another scheme is text", "", {{"javascript:alert(1)", "<i>x</i>", ""}},
         "<br/>javascript:alert(1) (&lt;i&gt;x&lt;/i&gt;)"},
        {"a quote cannot leave the attribute", "", {{"http://a/\"onclick=\"x", "", ""}},
         "<br/><a href=\"http://a/%22onclick=%22x\">http://a/%22onclick=%22x</a>"},
        {"a relative address read against the item link", "", {{"e.mp3", "", ""}},
         "<br/><a href=\"http://a/e.mp3\">http://a/e.mp3</a>"},
    };
    for (const ExtrasCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsNewsItem item = makeItem("T", "http://a/u", "");
        item.setDate(c.date);
        item.setEnclosures(c.enclosures);
        const QString page = reader::BuildPageText(&item, false);
        const QString link = "<a href=\"http://a/u\">http://a/u</a>";
        // A date line sits between title and link, while enclosures follow the link (the
        // description is empty), so where expected goes depends on whether a date is set.
        if (c.date.isEmpty())
            EXPECT_EQ(page, "T<br/>" + link + c.expected);
        else
            EXPECT_EQ(page, "T<br/>" + c.expected + link);
    }
}

// A default NewsObject holds nothing and yields an empty string.
TEST(PageText, NothingForNoObject)
{
    EXPECT_EQ(reader::BuildPageText(model::NewsObject{}, false), QString());
}

TEST(PageText, AddressesAreHttpOrHttpsAsWritten)
{
    EXPECT_TRUE(reader::IsAddress("http://a"));
    EXPECT_TRUE(reader::IsAddress("https://a"));
    EXPECT_FALSE(reader::IsAddress("HTTP://a"));
    EXPECT_FALSE(reader::IsAddress("Https://a"));
    EXPECT_FALSE(reader::IsAddress("http:/a"));
    EXPECT_FALSE(reader::IsAddress(" http://a"));
    EXPECT_FALSE(reader::IsAddress(""));
}

} // namespace
