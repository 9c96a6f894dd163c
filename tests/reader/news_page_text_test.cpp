#include "reader/NewsPageText.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using model::clsNewsChannel;
using model::clsNewsItem;

clsNewsItem makeItem(const QString& title, const QString& url, const QString& description)
{
    clsNewsItem item;
    item.setTitle(title);
    item.setURL(url);
    item.setDescription(description);
    return item;
}

const QString kRule = QStringLiteral("<b>---------------------------------</b><br/><br/>");

struct ItemCase {
    const char* name;
    QString title, url, description;
    bool gotoLink;
    QString expected;
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class ItemPageText : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemPageText, IsBuiltAsDescribed)
{
    const ItemCase& c = GetParam();
    clsNewsItem item = makeItem(c.title, c.url, c.description);
    EXPECT_EQ(reader::BuildPageText(&item, c.gotoLink), c.expected);
}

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
        ItemCase{"capital scheme in the title is a title", "HTTP://title", "u", "", false,
                 "HTTP://title<br/><a href=\"u\">u</a>"},
        ItemCase{"goto link", "T", "https://a/1", "D", true, "https://a/1"},
        ItemCase{"goto link, capital scheme", "T", "HTTP://A/1", "D", true, "HTTP://A/1"},
        ItemCase{"goto link without a url", "T", "", "D", true, ""}));

TEST(ChannelPageText, BareChannelIsTitleAndRule)
{
    clsNewsChannel channel;
    channel.setTitle("C");
    EXPECT_EQ(reader::BuildPageText(&channel, false),
              "<font size=\"4\" weight=\"bold\">C</font>" + kRule);
}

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
