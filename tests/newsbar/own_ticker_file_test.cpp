// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/ExtractNews.h"
#include "newsbar/TickerFile.h"
#include "newsbar/TickerStrip.h"
#include "platform/DataFolder.h"
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// A story given to ticker::format, paired with the story ExtractNews must read back from the
// formatted text.
struct Written {
    const char* name;
    TickerStory given;
    TickerStory readBack;
};

void PrintTo(const Written& c, std::ostream* out) { *out << c.name; }

// 4000 a's, a CRLF, a URL line (24 characters), an LF-ended STORY line (8), then 5964 b's:
// 4000+2+24+2+8+5964 = 10000 characters.
const QString tenThousand = QString(4000, u'a') + "\r\nURL http://evil.example/\r\nSTORY 9\n" + QString(5964, u'b');

class OwnTickerFormat : public ::testing::TestWithParam<Written> {};

// Each case sits between two plain stories, so a line it broke would shift them.
TEST_P(OwnTickerFormat, ParsesBackThroughTheBarsParser)
{
    const Written& c = GetParam();
    // The plain stories on either side show whether the middle story's text leaks a line break
    // into the format.
    const TickerNews written{{"Before", "http://before.example/"}, c.given, {"After", "https://after.example/"}};
    TickerNews parsed;
    ASSERT_TRUE(ExtractNews(QString::fromUtf8(ticker::format(written)), parsed));
    // The parsed list ends with the empty story ExtractNews always appends.
    EXPECT_EQ(parsed, (TickerNews{{"Before", "http://before.example/"}, c.readBack,
                                  {"After", "https://after.example/"}, {}}));
}

// As the cases show, format turns each line break into blanks (CRLF gives two), turns control
// characters into blanks and trims the ends, and cuts long titles with an ellipsis. It writes an
// empty link for anything other than an http or https address.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnTickerFormat,
    ::testing::Values(
        Written{"plain", {"Alpha ✓", "http://a.example/x?y=1"}, {"Alpha ✓", "http://a.example/x?y=1"}},
        Written{"line breaks and keywords inside a title",
                {"One\r\nURL http://evil.example/\nHEADLINE two\u2028three", "http://a.example/"},
                {"One  URL http://evil.example/ HEADLINE two three", "http://a.example/"}},
        Written{"control characters", {"\tTab\x01" "bell\x7f ", ""}, {"Tab bell", ""}},
        Written{"ten thousand characters", {tenThousand, "http://a.example/"},
                {QString(249, u'a') + QChar(0x2026), "http://a.example/"}},
        Written{"link that is no web address", {"Script", "javascript:alert(1)"}, {"Script", ""}},
        Written{"local file link", {"File", "file:///etc/passwd"}, {"File", ""}},
        Written{"link with a line feed", {"Split", "http://a.example/\nURL http://b.example/"}, {"Split", ""}},
        Written{"link padded with blanks", {"Padded", "  https://a.example/  "}, {"Padded", "https://a.example/"}}),
    [](const auto& info) {
        // gtest test names may hold only letters, digits and underscores, so every other character
        // in a case name becomes '_'.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(OwnTickerFormat, StoryWithoutHeadlineIsLeftOut)
{
    TickerNews parsed;
    // A headline of only a blank and a line break is empty once trimmed, and format drops that
    // story entirely.
    ASSERT_TRUE(ExtractNews(QString::fromUtf8(ticker::format({{" \r\n", "http://a.example/"}, {"Kept", ""}})), parsed));
    EXPECT_EQ(parsed, (TickerNews{{"Kept", ""}, {}}));
}

TEST(OwnTickerFormat, LongTitleIsNotCutInsideACharacter)
{
    // The two emoji are surrogate pairs and push the title past the limit. The cut must not keep
    // half a pair, so it stops before the first emoji and appends an ellipsis.
    const QString title = QString(ticker::MaxLineLength - 2, u'a') + QString::fromUtf8("😀😀");
    const QString line = ticker::oneLine(title);
    EXPECT_EQ(line, QString(ticker::MaxLineLength - 2, u'a') + QChar(0x2026));
}

// A bar with no ticker address, wired like the fixture's.
frmdesktop& ownTickerBar(BarFixture& fixture)
{
    // Copies the fixture's services, so only the ticker address differs.
    NewsBarServices services = fixture.services();
    // An empty address makes the bar read the local ticker file instead of downloading.
    services.tickerAddress = QUrl();
    // Replacing fixture.window makes fixture.bar() and loadOnce act on this bar.
    fixture.window = std::make_unique<frmdesktop>(services);
    return *fixture.window;
}

TEST(OwnTicker, BarWithoutAnAddressReadsTheFileTheReaderWrote)
{
    BarFixture fixture;
    ASSERT_TRUE(ticker::save(fixture.programFolder() + "/xml/ticker.dat",
                             {{"Mine", "http://mine.example/"}, {"Yours", ""}}));
    frmdesktop& bar = ownTickerBar(fixture);
    fixture.loadOnce();
    EXPECT_EQ(captions(*bar.picTicker()), (QStringList{"Mine", "Yours", ""}));
    EXPECT_TRUE(fixture.server.requestedPaths().isEmpty());

    // A link read from the local file opens just like a downloaded one.
    bar.lblItem_MouseDown(0, Qt::LeftButton);
    EXPECT_EQ(fixture.browser.opened.value(0), QUrl("http://mine.example/"));
}

TEST(OwnTicker, ReadOnlyProgramFolderReadsThePerUserFile)
{
    BarFixture fixture;
    // With the program folder reported unwritable, the per-user file is read even though both
    // files exist.
    platform::setFolderCheck([](const QString&) { return false; });
    ASSERT_TRUE(ticker::save(fixture.programFolder() + "/xml/ticker.dat", {{"Beside the program", ""}}));
    ASSERT_TRUE(ticker::save(fixture.userDataFolder() + "/xml/ticker.dat", {{"Per user", ""}}));
    frmdesktop& bar = ownTickerBar(fixture);
    fixture.loadOnce();
    EXPECT_EQ(captions(*bar.picTicker()), (QStringList{"Per user", ""}));
}

TEST(OwnTicker, NoNewsYetSaysWhatToDo)
{
    // A missing file, an empty one, a story without a headline and a cut-off headline all count as
    // no news.
    for (const QByteArray& content : {QByteArray("no file"), QByteArray(), QByteArray("STORY 1\n"),
                                      QByteArray("STORY 1\nHEADLINE cut off")}) {
        BarFixture fixture;
        // "no file" is a flag for not writing the file at all.
        if (content != "no file")
            testsupport::writeFile(fixture.programFolder() + "/xml", "ticker.dat", content);
        frmdesktop& bar = ownTickerBar(fixture);
        fixture.loadOnce();
        EXPECT_EQ(captions(*bar.picTicker()), (QStringList{frmdesktop::NoNewsYet, ""})) << content.toStdString();
        // The hint is not a link, so its label shows no link pointer.
        EXPECT_FALSE(bar.picTicker()->showsLinkPointer(0));
    }
}

TEST(OwnTicker, AddressThatIsNoWebAddressReadsNothing)
{
    BarFixture fixture;
    const QString file = fixture.programFolder() + "/xml/ticker.dat";
    ASSERT_TRUE(ticker::save(file, {{"Mine", ""}}));
    NewsBarServices services = fixture.services();
    // A file URL is an address but not a web address. The bar neither downloads from it nor falls
    // back to the local file.
    services.tickerAddress = QUrl::fromLocalFile(file);
    fixture.window = std::make_unique<frmdesktop>(services);
    fixture.loadOnce();
    const QStringList shown = captions(*fixture.bar().picTicker());
    EXPECT_FALSE(shown.contains("Mine"));
    EXPECT_FALSE(shown.contains(frmdesktop::NoNewsYet));
}

TEST(OwnTicker, FileOverTheTickerLimitIsNotRead)
{
    BarFixture fixture;
    // Two 50-character titles alone exceed the 100-byte limit, so the saved file is refused and
    // treated as no news.
    fixture.limits.maxBytes = 100;
    ASSERT_TRUE(ticker::save(fixture.programFolder() + "/xml/ticker.dat", {{QString(50, u'x'), ""}, {QString(50, u'y'), ""}}));
    frmdesktop& bar = ownTickerBar(fixture);
    fixture.loadOnce();
    EXPECT_EQ(captions(*bar.picTicker()), (QStringList{frmdesktop::NoNewsYet, ""}));
}

} // namespace
