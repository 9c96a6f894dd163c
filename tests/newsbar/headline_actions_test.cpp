// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/HeadlineLink.h"
#include "newsbar/TickerStrip.h"
#include "newsbar/firstrun.h"

#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// webAddressOf accepts only http and https addresses with a host. As the cases show, it trims
// surrounding blanks and a trailing CR and lower-cases the scheme and host, but keeps the path's
// case.
TEST(HeadlineLink, OpensOnlyWebAddresses)
{
    struct Case {
        const char* link;
        const char* opened;  // nullptr: not opened
    };
    // Rejected: other schemes, bare paths and program names, "http:" without a host, a
    // scheme-relative address and a lone CR.
    const Case cases[] = {
        {"http://news.example/a?b=1", "http://news.example/a?b=1"},
        {"https://news.example/", "https://news.example/"},
        {"HTTP://NEWS.EXAMPLE/Story", "http://news.example/Story"},
        {"http://news.example/a\r", "http://news.example/a"},
        {"  https://news.example/  ", "https://news.example/"},
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"xterm", nullptr},
        {"calc.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://files.example/x", nullptr},
        {"http:relative", nullptr},
        {"//news.example/a", nullptr},
        {"\r", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> address = webAddressOf(QString::fromUtf8(c.link));
        if (c.opened) {
            ASSERT_TRUE(address.has_value()) << c.link;
            EXPECT_EQ(address->toString(), QString::fromUtf8(c.opened)) << c.link;
        } else {
            EXPECT_FALSE(address.has_value()) << c.link;
        }
    }
}

// Loads one ticker file through the bar, then presses mouse buttons at label positions on the
// strip.
struct HeadlineFixture : ::testing::Test {
    void load(const QByteArray& file)
    {
        fixture.server.serve("/tickerdata/story3.dat", file, "text/plain");
        // The file is routed before loadOnce, so the load reads the file just served.
        fixture.loadOnce();
    }
    TickerStrip& strip() { return *fixture.bar().picTicker(); }
    // A button going down in the middle of label `index`.
    void press(int index, Qt::MouseButton button)
    {
        // Presses at the centre of the label's current rectangle, so where it lands depends on how
        // far the strip has moved.
        pressMouseAt(&strip(), strip().labelRect(index).center(), button);
    }

    BarFixture fixture;
};

TEST_F(HeadlineFixture, LeftOrMiddleButtonOpensTheLinkWhenItGoesDown)
{
    // Two stories give three labels, because the closing empty story gets a label too (index 2).
    load(tickerFile({{"Linked", "http://news.example/1"}, {"Plain", ""}}));
    press(0, Qt::LeftButton);
    press(0, Qt::MiddleButton);
    press(1, Qt::LeftButton);  // no link: nothing happens
    press(2, Qt::LeftButton);  // the closing empty label
    // The left and middle presses on the linked label each open it, giving two entries. The plain
    // label and the empty label open nothing.
    ASSERT_EQ(fixture.browser.opened.size(), 2);
    EXPECT_EQ(fixture.browser.opened[0], QUrl("http://news.example/1"));
    EXPECT_EQ(fixture.programEnds, 0);
}

TEST_F(HeadlineFixture, APressFindsTheHeadlineUnderThePointerWhereverTheStripStands)
{
    // 1500 twips make 100 pixels, which is 15 twips per pixel.
    fixture.measure = fixedWidths({{"One", 1500}, {"Two", 1500}});  // 100 pixels each
    load(tickerFile({{"One", "http://news.example/1"}, {"Two", "http://news.example/2"}}));
    const QPoint onFirst = strip().labelRect(0).center();
    pressMouseAt(&strip(), onFirst, Qt::LeftButton);
    // x = 105 lies past the first label's 100 pixels but short of the second label, in the gap
    // between them.
    pressMouseAt(&strip(), {105, onFirst.y()}, Qt::LeftButton);  // in the gap: nothing
    pressMouseAt(&strip(), {onFirst.x(), 0}, Qt::LeftButton);    // above the labels: nothing

    // Moving the strip 1600 twips (about 107 pixels) to the left puts the second label under the
    // point where the first label's centre was.
    strip().setLeftTwips(-1600);  // the second headline now lies where the first was
    pressMouseAt(&strip(), onFirst, Qt::LeftButton);
    EXPECT_EQ(fixture.browser.opened,
              (QList<QUrl>{QUrl("http://news.example/1"), QUrl("http://news.example/2")}));
}

TEST_F(HeadlineFixture, LinksThatAreNotWebAddressesAreNotOpened)
{
    load(tickerFile({{"Local", "file:///bin/sh"}, {"Program", "xterm -e sh"}}));
    // The label keeps the link colour even though pressing it opens nothing.
    EXPECT_EQ(strip().colourOf(0), TickerStrip::LinkColour)
        << "the label still looks like a link";
    press(0, Qt::LeftButton);
    press(1, Qt::LeftButton);
    EXPECT_TRUE(fixture.browser.opened.isEmpty());
}

TEST(HeadlineRightButton, ClosesEveryWindowAndEndsTheProgram)
{
    // Each index gets a fresh fixture, because the right button ends the program.
    for (int index : {0, 1}) {  // with a link and without
        BarFixture fixture;
        fixture.server.serve("/tickerdata/story3.dat",
                             tickerFile({{"Linked", "http://news.example/1"}, {"Plain", ""}}));
        // A fresh fixture's start() is a first start, so the welcome window is open and must close
        // with the bar.
        fixture.bar().start();  // a first start: the first-run window is open too
        fixture.loadOnce();
        ASSERT_TRUE(fixture.bar().firstRunWindow()->isVisible());

        TickerStrip& strip = *fixture.bar().picTicker();
        pressMouseAt(&strip, strip.labelRect(index).center(), Qt::RightButton);
        EXPECT_FALSE(fixture.bar().isVisible()) << index;
        EXPECT_FALSE(fixture.bar().firstRunWindow()->isVisible()) << index;
        EXPECT_EQ(fixture.programEnds, 1) << index;
        // The right button never opens a link, even on the linked label.
        EXPECT_TRUE(fixture.browser.opened.isEmpty()) << index;
    }
}

TEST_F(HeadlineFixture, LabelLeftWithoutAStoryAfterAFailedParseDoesNothing)
{
    load(tickerFile({{"A", "http://news.example/a"}, {"B", "http://news.example/b"},
                     {"C", "http://news.example/c"}}));
    // Three stories plus the closing empty one make four labels.
    ASSERT_EQ(fixture.bar().picTicker()->labelCount(), 4);

    // Breaks off in the first headline: the labels stay, the list is two empty stories.
    load("STORY 1\nHEADLINE Cut off");
    ASSERT_EQ(fixture.bar().picTicker()->labelCount(), 4);
    EXPECT_EQ(strip().caption(0), "A");
    // The labels keep their old captions while the story list holds only two empty stories, so no
    // label finds a URL to open.
    EXPECT_EQ(fixture.bar().tickerNews().size(), 2);

    for (int index = 0; index < 4; ++index)
        press(index, Qt::LeftButton);
    EXPECT_TRUE(fixture.browser.opened.isEmpty());
    EXPECT_EQ(fixture.programEnds, 0);
}

} // namespace
