#include "NewsBarTestSupport.h"

#include "newsbar/HeadlineLabel.h"
#include "newsbar/StripLayout.h"
#include "newsbar/TickerStrip.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

const MeasureText kThreeWidths = fixedWidths({{"A", 1000}, {"B", 2000}, {"C", 500}, {"", 0}});

TEST(StripLayout, PlacesHeadlinesWithGapsAndRoomAtTheEnd)
{
    const StripLayout three =
        layOutStrip({{"A", "a"}, {"B", "b"}, {"C", "c"}, {}}, kThreeWidths, 225);
    EXPECT_EQ(three.lefts, (QList<int>{0, 1220, 3440, 4160}));
    EXPECT_EQ(three.widths, (QList<int>{1000, 2000, 500, 0}));
    EXPECT_EQ(three.width, 4400);
    EXPECT_EQ(three.height, 285);

    const StripLayout one = layOutStrip({{"A", "a"}, {}}, kThreeWidths, 225);
    EXPECT_EQ(one.lefts, (QList<int>{0, 1220}));
    EXPECT_EQ(one.width, 1000 + 460);
}

struct StripFixture : ::testing::Test {
    StripFixture() { fixture.measure = kThreeWidths; }

    // Serves the stories and loads them into the bar.
    void load(const QList<std::pair<QString, QString>>& stories)
    {
        fixture.server.serve("/tickerdata/story3.dat", tickerFile(stories), "text/plain");
        fixture.loadOnce();
    }
    TickerStrip& strip() { return *fixture.bar().picTicker(); }
    QColor colourOf(int index) { return strip().label(index)->palette().color(QPalette::WindowText); }
    bool showsLinkPointer(int index)
    {
        const HeadlineLabel* label = strip().label(index);
        return label->testAttribute(Qt::WA_SetCursor)
            && label->cursor().shape() == Qt::PointingHandCursor;
    }

    BarFixture fixture;
};

TEST_F(StripFixture, ShowsTheTemplateLabelUntilTheFirstLayout)
{
    ASSERT_EQ(strip().labelCount(), 1);
    EXPECT_EQ(strip().label(0)->text(), "TWgjp");
    EXPECT_EQ(strip().leftTwips(), 0);
}

TEST_F(StripFixture, OneLabelPerStoryPlusAnEmptyOne)
{
    load({{"A", "http://a.example/"}, {"B", ""}, {"C", "http://c.example/"}});
    ASSERT_EQ(strip().labelCount(), 4);
    const QStringList captions = {"A", "B", "C", ""};
    const QList<int> lefts = {0, 1220, 3440, 4160};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip().label(i)->text(), captions[i]);
        EXPECT_EQ(strip().labelLeftTwips(i), lefts[i]);
        // Drawn at the nearest pixel, 15 twips to a pixel.
        EXPECT_EQ(strip().label(i)->x(), qRound(lefts[i] / 15.0)) << i;
    }
    EXPECT_EQ(strip().widthTwips(), 4400);
    EXPECT_EQ(strip().heightTwips(), 285);
}

TEST_F(StripFixture, HeadlinesWithLinksLookLikeLinks)
{
    load({{"A", "http://a.example/"}, {"B", ""}, {"C", "http://c.example/"}});
    EXPECT_EQ(colourOf(0), QColor(51, 51, 152));
    EXPECT_TRUE(showsLinkPointer(0));
    EXPECT_EQ(colourOf(1), QColor(0, 0, 0));
    EXPECT_EQ(colourOf(2), QColor(51, 51, 152));
    EXPECT_EQ(colourOf(3), QColor(0, 0, 0));
    EXPECT_TRUE(showsLinkPointer(2));
    // A label without a link keeps the pointer it was copied with from the first.
    EXPECT_TRUE(showsLinkPointer(1));
}

TEST_F(StripFixture, PlainFirstHeadlineKeepsTheOrdinaryPointer)
{
    load({{"A", ""}, {"B", "http://b.example/"}});
    EXPECT_EQ(colourOf(0), QColor(0, 0, 0));
    EXPECT_FALSE(showsLinkPointer(0));
    EXPECT_TRUE(showsLinkPointer(1));
    EXPECT_FALSE(showsLinkPointer(2));
}

TEST_F(StripFixture, ReloadsOnTheFirstTickPastTheLeftEdge)
{
    load({{"A", "a"}, {"B", "b"}, {"C", "c"}});
    frmdesktop& bar = fixture.bar();
    ASSERT_EQ(strip().widthTwips(), 4400);
    ASSERT_EQ(strip().leftTwips(), 0);

    // At -4400 the strip's right end lies exactly on the bar's left edge: no reload yet.
    for (int tick = 1; tick <= 440; ++tick)
        bar.Timer1_Timer();
    EXPECT_EQ(strip().leftTwips(), -4400);
    EXPECT_FALSE(bar.isLoading());

    bar.Timer1_Timer();
    EXPECT_EQ(strip().leftTwips(), -4410);
    EXPECT_TRUE(bar.isLoading());
    auto* scrolling = bar.findChild<QTimer*>("Timer1");
    EXPECT_FALSE(scrolling->isActive()) << "no scroll step while the strip is rebuilt";

    ASSERT_TRUE(waitUntil([&] { return !bar.isLoading(); }));
    EXPECT_EQ(fixture.server.requestCount(), 2);
    // Starts again just beyond the bar's right edge, outer width plus 30.
    EXPECT_EQ(strip().leftTwips(), bar.frameGeometry().width() * 15 + 30);
    EXPECT_TRUE(scrolling->isActive());
}

TEST_F(StripFixture, ReloadWhileVisibleKeepsThePosition)
{
    load({{"A", "a"}});
    for (int tick = 0; tick < 7; ++tick)
        fixture.bar().Timer1_Timer();
    load({{"A", "a"}, {"B", "b"}});
    EXPECT_EQ(strip().leftTwips(), -70);
    EXPECT_EQ(strip().labelCount(), 3);
}

} // namespace
