// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/HeadlinePieces.h"
#include "newsbar/StripLayout.h"
#include "newsbar/TickerStrip.h"
#include "platform/PlainText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QtWidgets/qtestsupport_widgets.h>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// Fixed twip widths per caption (A 1000, B 2000, C 500, the empty label 0), so layouts do not
// depend on the installed fonts.
const MeasureText kThreeWidths = fixedWidths({{"A", 1000}, {"B", 2000}, {"C", 500}, {"", 0}});

TEST(StripLayout, PlacesHeadlinesWithGapsAndRoomAtTheEnd)
{
    // Each left is the previous left plus its width plus a 220-twip gap: 1000 + 220 = 1220 and
    // 1220 + 2000 + 220 = 3440. The total is the last left plus 240: 4160 + 240 = 4400. The height
    // is the given 225 plus 60.
    const StripLayout three =
        layOutStrip({{"A", "a"}, {"B", "b"}, {"C", "c"}, {}}, kThreeWidths, 225);
    EXPECT_EQ(three.lefts, (QList<int>{0, 1220, 3440, 4160}));
    EXPECT_EQ(three.widths, (QList<int>{1000, 2000, 500, 0}));
    EXPECT_EQ(three.width, 4400);
    EXPECT_EQ(three.height, 285);

    const StripLayout one = layOutStrip({{"A", "a"}, {}}, kThreeWidths, 225);
    EXPECT_EQ(one.lefts, (QList<int>{0, 1220}));
    // One story: 1000 + 220 + 240 = 1460.
    EXPECT_EQ(one.width, 1000 + 460);
}

TEST(StripLayout, FindsTheFirstLabelReachingPastAColumn)
{
    // In pixels the labels span [0, 67), [81, 215), [229, 263) and an empty one at 277.
    const StripLayout three =
        layOutStrip({{"A", "a"}, {"B", "b"}, {"C", "c"}, {}}, kThreeWidths, 225);
    // A label's end is exclusive. Column 67 is A's end, so the answer is B; column 80, in the gap
    // before B, also gives B. Past every label the answer is 4, the label count.
    const std::pair<int, int> cases[] = {{-40, 0}, {0, 0},   {66, 0},  {67, 1},  {80, 1},
                                         {214, 1}, {215, 2}, {262, 2}, {263, 3}, {276, 3},
                                         {277, 4}, {9999, 4}};
    for (const auto& [column, label] : cases)
        EXPECT_EQ(firstLabelEndingAfter(three, column), label) << column;
    // An empty layout answers 0, its label count.
    EXPECT_EQ(firstLabelEndingAfter(StripLayout{}, 0), 0);
}

TEST(HeadlinePieces, CutsALongHeadlineWholeAndInOrder)
{
    const QFontMetricsF metrics{QFont()};
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    struct Case {
        const char* name;
        QString text;
    };
    // Cases: plain text; a length that is an exact multiple of PieceLength; a surrogate pair
    // starting at PieceLength - 1, so the first cut would fall inside it; and text made only of
    // pairs.
    const Case cases[] = {
        {"plain", QString(1000, u'W')},
        {"exact multiple", QString(2 * PieceLength, u'x')},
        {"pair across a cut", QString(PieceLength - 1, u'a') + smile + QString(300, u'b')},
        {"pairs throughout", smile.repeated(700)},
    };
    for (const Case& c : cases) {
        const HeadlinePieces pieces = cutIntoPieces(c.text, metrics);
        // Joining the pieces gives back the text exactly, so nothing is dropped or repeated.
        EXPECT_EQ(pieces.texts.join(QString()), c.text) << c.name;
        ASSERT_EQ(pieces.offsets.size(), pieces.texts.size()) << c.name;
        EXPECT_EQ(pieces.offsets.first(), 0) << c.name;
        for (int i = 0; i < pieces.texts.size(); ++i) {
            // One unit over PieceLength is allowed so that a cut can move past a whole surrogate
            // pair.
            EXPECT_LE(pieces.texts[i].size(), PieceLength + 1) << c.name;
            // A piece starting with a low surrogate would mean a pair had been split.
            EXPECT_FALSE(pieces.texts[i].front().isLowSurrogate()) << c.name << " piece " << i;
            if (i > 0) {
                EXPECT_GT(pieces.offsets[i], pieces.offsets[i - 1]) << c.name;
            }
        }
    }

    // Hand-made pieces at offsets 0, 100, 200 and 300, independent of any font.
    HeadlinePieces four;
    four.offsets = {0, 100, 200, 300};
    four.texts = QStringList(4, "x");
    // The result's end is exclusive. From 150 to 160 only piece 1 is touched, so the result runs
    // from piece 0 up to 2. From 250 to 301, pieces 2 and 3 give (1, 4). At 0 there is no earlier
    // piece, so the start stays 0.
    EXPECT_EQ(four.reaching(150, 160), std::make_pair(0, 2));  // one piece more on the left
    EXPECT_EQ(four.reaching(250, 301), std::make_pair(1, 4));
    EXPECT_EQ(four.reaching(0, 1), std::make_pair(0, 1));
}

struct StripFixture : ::testing::Test {
    // The widths are set before any load, so every layout in these tests uses them.
    StripFixture() { fixture.measure = kThreeWidths; }

    // Serves the stories and loads them into the bar.
    void load(const QList<std::pair<QString, QString>>& stories)
    {
        fixture.server.serve("/tickerdata/story3.dat", tickerFile(stories), "text/plain");
        fixture.loadOnce();
    }
    TickerStrip& strip() { return *fixture.bar().picTicker(); }
    // Moves the mouse pointer onto the label and reads the pointer shown there.
    bool showsLinkPointer(int index)
    {
        moveMouseTo(&strip(), strip().labelRect(index).center());
        // Reads the strip's cursor after the move.
        return strip().cursor().shape() == Qt::PointingHandCursor;
    }
    // The bar on the screen, drawn as it stands.
    void showBar()
    {
        fixture.bar().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.bar()));
        // Runs events for another 50 ms after exposure so pending paints have reached the screen.
        runEventsFor(50);
    }
    // The strip's pixels as the screen shows them now.
    QImage stripOnScreen()
    {
        // The strip's geometry is used as the region of the bar's window to grab.
        const QRect area = strip().geometry();
        return fixture.bar()
            .screen()
            ->grabWindow(fixture.bar().winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage stripPaintedAfresh()
    {
        return strip().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    BarFixture fixture;
};

// Counts the pixels of `image` within `area` that have exactly `colour`.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    // Clipping to the image keeps areas that reach outside it from reading invalid pixels.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST_F(StripFixture, ShowsTheTemplateLabelUntilTheFirstLayout)
{
    ASSERT_EQ(strip().labelCount(), 1);
    // Before any load there is one template label with the caption "TWgjp".
    EXPECT_EQ(strip().caption(0), "TWgjp");
    EXPECT_EQ(strip().leftTwips(), 0);
    // At 15 twips a pixel: 300, 60, 555 and 225 twips give 20, 4, 37 and 15 pixels.
    EXPECT_EQ(strip().labelRect(0), QRect(20, 4, 37, 15));  // 300, 60, 555 x 225 twips
}

TEST_F(StripFixture, OneLabelPerStoryPlusAnEmptyOne)
{
    load({{"A", "http://a.example/"}, {"B", ""}, {"C", "http://c.example/"}});
    ASSERT_EQ(strip().labelCount(), 4);
    // Three stories plus an empty final label.
    const QStringList captions = {"A", "B", "C", ""};
    const QList<int> lefts = {0, 1220, 3440, 4160};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strip().caption(i), captions[i]);
        EXPECT_EQ(strip().labelLeftTwips(i), lefts[i]);
        // Drawn at the nearest pixel, 15 twips to a pixel, 10 twips below the strip's top.
        EXPECT_EQ(strip().labelRect(i).topLeft(), QPoint(qRound(lefts[i] / 15.0), 1)) << i;
    }
    EXPECT_EQ(strip().widthTwips(), 4400);
    EXPECT_EQ(strip().heightTwips(), 285);
    // 285 twips / 15 = 19 pixels.
    EXPECT_EQ(strip().height(), 19);
}

TEST_F(StripFixture, HeadlinesWithLinksLookLikeLinks)
{
    load({{"A", "http://a.example/"}, {"B", ""}, {"C", "http://c.example/"}});
    // Linked headlines are drawn in (51, 51, 152); those without a link, and the empty label, in
    // black.
    EXPECT_EQ(strip().colourOf(0), QColor(51, 51, 152));
    EXPECT_TRUE(showsLinkPointer(0));
    EXPECT_EQ(strip().colourOf(1), QColor(0, 0, 0));
    EXPECT_EQ(strip().colourOf(2), QColor(51, 51, 152));
    EXPECT_EQ(strip().colourOf(3), QColor(0, 0, 0));
    EXPECT_TRUE(showsLinkPointer(2));
    // A label without a link keeps the pointer it was copied with from the first.
    EXPECT_TRUE(showsLinkPointer(1));
    // Between the labels the pointer is the ordinary one.
    moveMouseTo(&strip(), {74, 8});
    EXPECT_NE(strip().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(StripFixture, PlainFirstHeadlineKeepsTheOrdinaryPointer)
{
    load({{"A", ""}, {"B", "http://b.example/"}});
    EXPECT_EQ(strip().colourOf(0), QColor(0, 0, 0));
    // The first label has no link, so label 2 (the empty one, copied from the first) shows the
    // ordinary pointer too.
    EXPECT_FALSE(showsLinkPointer(0));
    EXPECT_TRUE(showsLinkPointer(1));
    EXPECT_FALSE(showsLinkPointer(2));
}

TEST_F(StripFixture, FirstLabelKeepsTheLinkPointerAcrossLayouts)
{
    load({{"A", "http://a.example/"}, {"B", ""}});
    load({{"A", ""}, {"B", ""}});  // the first label is reused, its pointer is never reset
    EXPECT_EQ(strip().colourOf(0), QColor(0, 0, 0));
    EXPECT_TRUE(showsLinkPointer(0));
    EXPECT_TRUE(showsLinkPointer(1)) << "copied from the first label";
}

TEST_F(StripFixture, PointerFollowsTheLabelsSlidingUnderIt)
{
    load({{"A", ""}, {"B", "http://b.example/"}});
    // Column 90 lies within B, which starts at 1220 / 15, about pixel 81.
    moveMouseTo(&strip(), {90, 8});  // over B
    ASSERT_TRUE(strip().cursor().shape() == Qt::PointingHandCursor);
    strip().setLeftTwips(1500);  // B slides away to the right, A comes under the pointer
    // The pointer changes with no mouse movement, so it is updated when the strip moves, not only
    // on mouse events.
    EXPECT_NE(strip().cursor().shape(), Qt::PointingHandCursor);
    strip().setLeftTwips(0);
    EXPECT_EQ(strip().cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(StripFixture, PaintsEachHeadlineInItsColourWithinItsLabel)
{
    // An empty MeasureText uses the real font, so each label's rectangle fits its drawn text.
    fixture.measure = MeasureText{};  // the real font, so the labels fit their text
    load({{"Linked headline", "http://a.example/"}, {"Plain headline", ""}});
    const QImage painted = stripPaintedAfresh();
    const QColor background = strip().palette().color(QPalette::Window);
    // More than 10 pixels are in the label's own colour and none in the other headline's colour.
    EXPECT_GT(pixelsOf(painted, strip().labelRect(0), TickerStrip::LinkColour), 10);
    EXPECT_EQ(pixelsOf(painted, strip().labelRect(0), TickerStrip::PlainColour), 0);
    EXPECT_GT(pixelsOf(painted, strip().labelRect(1), TickerStrip::PlainColour), 10);
    EXPECT_EQ(pixelsOf(painted, strip().labelRect(1), TickerStrip::LinkColour), 0);

    const QRect labels = strip().labelRect(0).united(strip().labelRect(1));
    // Every non-background pixel in the strip, counted over the whole image.
    const int inked = painted.width() * painted.height()
        - pixelsOf(painted, painted.rect(), background);
    const int inkedInLabels =
        labels.width() * labels.height() - pixelsOf(painted, labels, background);
    // Equal counts mean that every inked pixel lies within the union of the two label rectangles.
    EXPECT_EQ(inked, inkedInLabels) << "nothing is drawn outside the labels";
}

TEST_F(StripFixture, ScrolledStripShowsWhatAFreshPaintShows)
{
    fixture.measure = MeasureText{};
    load({{"First headline of the day", "http://a.example/"}, {"Second, plain", ""},
          {"Third one with a link", "http://c.example/"}});
    showBar();
    frmdesktop& bar = fixture.bar();
    for (int step = 1; step <= 12; ++step) {
        // Each Timer1_Timer call is one scroll step. Seven steps between checks mix moves of under
        // a pixel with moves of several pixels.
        for (int tick = 0; tick < 7; ++tick)  // steps of a fraction of a pixel and of several
            bar.Timer1_Timer();
        runEventsFor(5);
        // ASSERT stops at the first mismatch, so the message names the first tick count at which
        // the screen and a fresh paint differ.
        ASSERT_EQ(stripOnScreen(), stripPaintedAfresh()) << "after " << step * 7 << " ticks";
    }
    strip().setLeftTwips(-2000);  // a jump, as at a restart
    runEventsFor(5);
    EXPECT_EQ(stripOnScreen(), stripPaintedAfresh());
}

TEST_F(StripFixture, AnEndlessHeadlineIsCutAndPaintedWhereverItIsInView)
{
    fixture.measure = MeasureText{};
    // "Breaking " is 9 characters, so this is 180000 characters.
    const QString endless = QStringLiteral("Breaking ").repeated(20000);
    load({{endless, "http://a.example/"}});
    const QString shown = strip().caption(0);
    EXPECT_EQ(shown.size(), platform::ShownTitleLength);
    EXPECT_TRUE(endless.startsWith(shown.chopped(1)));
    // The caption is cut to ShownTitleLength, with its last character an ellipsis.
    EXPECT_EQ(shown.back(), QChar(0x2026));
    const QRect whole = strip().labelRect(0);
    ASSERT_GT(whole.width(), 3 * strip().width()) << "wider than the bar: it is painted in pieces";
    const QColor background = strip().palette().color(QPalette::Window);
    // Three positions: the start, a third of the way in, and the label's last 400 pixels at the
    // left edge. Each is multiplied by 15 to get twips.
    for (int left : {0, -whole.width() / 3, -whole.width() + 400}) {
        strip().setLeftTwips(left * 15);
        const QImage painted = stripPaintedAfresh();
        const QRect inView = strip().labelRect(0) & painted.rect();
        // Ink in every stretch of 40 columns: no piece is left out.
        for (int x = inView.left(); x + 40 <= inView.right(); x += 40) {
            const QRect stretch(x, inView.top(), 40, inView.height());
            EXPECT_LT(pixelsOf(painted, stretch, background), stretch.width() * stretch.height())
                << "left " << left << " column " << x;
        }
    }
}

TEST_F(StripFixture, TwentyThousandHeadlinesAnswerAtTheFarEnd)
{
    QList<std::pair<QString, QString>> stories;
    for (int i = 1; i <= 20000; ++i)
        stories.append({"H" + QString::number(i), "http://n.ex/" + QString::number(i)});  // under 1 MiB
    load(stories);
    // 20000 stories plus the empty label.
    ASSERT_EQ(strip().labelCount(), 20001);
    EXPECT_EQ(strip().caption(19999), "H20000");

    // The last headline brought to the bar's left edge answers a press there.
    strip().setLeftTwips(-strip().labelLeftTwips(19999));
    pressMouseAt(&strip(), strip().labelRect(19999).center(), Qt::LeftButton);
    ASSERT_EQ(fixture.browser.opened.size(), 1);
    EXPECT_EQ(fixture.browser.opened[0], QUrl("http://n.ex/20000"));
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
    // 440 ticks reach -4400, so each tick moves the strip 10 twips left.
    EXPECT_EQ(strip().leftTwips(), -4400);
    EXPECT_FALSE(bar.isLoading());

    bar.Timer1_Timer();
    EXPECT_EQ(strip().leftTwips(), -4410);
    EXPECT_TRUE(bar.isLoading());
    auto* scrolling = bar.findChild<QTimer*>("Timer1");
    // Timer1 is stopped while the reload runs.
    EXPECT_FALSE(scrolling->isActive()) << "no scroll step while the strip is rebuilt";

    ASSERT_TRUE(waitUntil([&] { return !bar.isLoading(); }));
    // The first load plus the reload.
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
    // Seven ticks of 10 twips give -70. A reload while the strip is still in view keeps that
    // position.
    EXPECT_EQ(strip().leftTwips(), -70);
    // Two stories plus the empty label.
    EXPECT_EQ(strip().labelCount(), 3);
}

} // namespace
