// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/ExtractNews.h"
#include "newsbar/TickerSource.h"

#include <gtest/gtest.h>

namespace {

// One parameterised case for ExtractNews: the input text, the return value it must give and the
// whole story list it must leave behind.
struct ExtractCase {
    const char* name;
    const char* text;
    bool parses;
    TickerNews stories;  // the whole list afterwards, the closing empty story included
};

// A default story with empty headline and URL, expected at the end of every list.
const TickerStory Empty{};

// Every list ends in one empty story. A failed parse keeps the stories read before the break: the
// cut-off second story leaves {A,a}, {B,""} and the empty one.
const ExtractCase kCases[] = {
    {"LineFeedsOnly",
     "STORY 1\nHEADLINE Alpha\nURL x\nSTORY 2\nHEADLINE Beta\nURL \n", true,
     {{"Alpha", "x"}, {"Beta", ""}, Empty}},
    {"CarriageReturnsStayInTheTexts",
     "STORY 1\r\nHEADLINE Alpha\r\nURL x\r\nSTORY 2\r\nHEADLINE Beta\r\nURL \r\n", true,
     {{"Alpha\r", "x\r"}, {"Beta\r", "\r"}, Empty}},
    {"EmptyDownload", "", false, {Empty}},
    {"NoStoryKeyword", "HEADLINE Alpha\nURL x\n", false, {Empty}},
    {"StoryWithoutHeadlineIsOneEmptyStory", "STORY 1\nnothing here\n", true, {Empty}},
    {"LowerCaseKeywordIsNoKeyword", "STORY 1\nheadline Alpha\nURL x\n", true, {Empty}},
    {"LastStoryWithoutUrlKeywordFails",
     "STORY 1\nHEADLINE A\nURL a\nSTORY 2\nHEADLINE B\n", false,
     {{"A", "a"}, {"B", ""}, Empty}},
    {"HeadlineWithoutLineFeedFails", "STORY 1\nHEADLINE A", false, {Empty, Empty}},
    {"UrlWithoutLineFeedFails", "STORY 1\nHEADLINE A\nURL a", false, {{"A", ""}, Empty}},
    {"UrlKeywordAtTheEndOfALongerWord", "STORY 1\nHEADLINE A\nXURL u\n", true,
     {{"A", "u"}, Empty}},
    {"KeywordsInTheMiddleOfALine", "STORY 1\nThe HEADLINE Mid\nsee URL m\n", true,
     {{"Mid", "m"}, Empty}},
    {"TextBeforeTheFirstStoryIsIgnored",
     "HEADLINE Early\nURL e\nSTORY 1\nHEADLINE A\nURL a\n", true, {{"A", "a"}, Empty}},
    {"NoiseBetweenHeadlineAndUrl", "STORY 1\nHEADLINE A\nby the way\nURL a\nfooter\n", true,
     {{"A", "a"}, Empty}},
    {"UrlWordInsideTheHeadline", "STORY 1\nHEADLINE The URL of it\nURL u\n", true,
     {{"The URL of it", "u"}, Empty}},
    {"EmptyHeadline", "STORY 1\nHEADLINE \nURL u\n", true, {{"", "u"}, Empty}},
    {"UrlLineOfBlanksIsNotEmpty", "STORY 1\nHEADLINE A\nURL   \n", true, {{"A", "  "}, Empty}},
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ExtractCase& c, std::ostream* out) { *out << c.name; }

class ExtractNewsCases : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractNewsCases, GivesTheDescribedStories)
{
    const ExtractCase& c = GetParam();
    // Starts from a non-empty list, so each case also checks that ExtractNews replaces the earlier
    // contents instead of appending: no expected list keeps "left over".
    TickerNews stories{{"left over", "from before"}};
    EXPECT_EQ(ExtractNews(QString::fromUtf8(c.text), stories), c.parses);
    // ASSERT rather than EXPECT, because the loop below reads both lists at the same index.
    ASSERT_EQ(stories.size(), c.stories.size());
    for (qsizetype i = 0; i < stories.size(); ++i) {
        EXPECT_EQ(stories[i].Headline, c.stories[i].Headline) << "story " << i;
        EXPECT_EQ(stories[i].URL, c.stories[i].URL) << "story " << i;
    }
}

// Each instantiated test is named after its case, so the case names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Ticker, ExtractNewsCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickerText, ReadsUtf8AndFallsBackToOneCharacterPerByte)
{
    // Valid UTF-8 is decoded as such. The second input is not valid UTF-8, so each of its bytes
    // becomes one character, and the result is the same accented text.
    EXPECT_EQ(ticker::decode("Caf\xc3\xa9\r\n"), QStringLiteral("Caf\u00e9\r\n"));
    EXPECT_EQ(ticker::decode("Caf\xe9 au lait\n"), QStringLiteral("Caf\u00e9 au lait\n"));
}

} // namespace
