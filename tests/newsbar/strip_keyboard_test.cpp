// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"

#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

struct StripKeyboard : ::testing::Test {
    // Tab from a bar whose focus lies nowhere, as after a click elsewhere.
    void tabIntoTheStrip()
    {
        strip().clearFocus();
        ASSERT_FALSE(strip().hasFocus());
        QTest::keyClick(shown.window(), Qt::Key_Tab);
        ASSERT_TRUE(strip().hasFocus());
    }
    void key(Qt::Key key) { QTest::keyClick(shown.window(), key); }
    TickerStrip& strip() { return shown.strip(); }

    ShownHeadlines shown;
};

TEST_F(StripKeyboard, TabReachesTheStripAndLeftRightWalkTheHeadlinesInView)
{
    tabIntoTheStrip();
    EXPECT_EQ(strip().focusedHeadline(), 0);
    struct Step {
        Qt::Key key;
        int focused;
    };
    const Step steps[] = {
        {Qt::Key_Right, 1},
        {Qt::Key_Right, 2},
        {Qt::Key_Right, 2},  // "Delta" is beyond the right edge
        {Qt::Key_Left, 1},
        {Qt::Key_Left, 0},
        {Qt::Key_Left, 0},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(strip().focusedHeadline(), step.focused) << &step - steps;
    }
    EXPECT_TRUE(strip().hasFocus());
}

TEST_F(StripKeyboard, EnterOpensTheFocusedHeadlineAsAClickDoes)
{
    tabIntoTheStrip();
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    key(Qt::Key_Enter);  // "Bravo" has no link: nothing, as for a click
    key(Qt::Key_Right);
    key(Qt::Key_Enter);
    const QList<QUrl> byKeys = shown.fixture.browser.opened;

    shown.fixture.browser.opened.clear();
    for (int label = 0; label < 3; ++label)
        pressMouseAt(&strip(), strip().labelRect(label).center(), Qt::LeftButton);
    EXPECT_EQ(byKeys, shown.fixture.browser.opened);
    EXPECT_EQ(byKeys, (QList<QUrl>{ShownHeadlines::linkOf("Alpha"), ShownHeadlines::linkOf("Charlie")}));
    EXPECT_EQ(shown.fixture.programEnds, 0);
}

TEST_F(StripKeyboard, TheFocusStaysOnAHeadlineInViewWhileTheStripMoves)
{
    tabIntoTheStrip();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    ASSERT_EQ(strip().focusedHeadline(), 2);

    strip().setLeftTwips(-1600);  // "Alpha" has left on the left, "Delta" come in
    EXPECT_EQ(strip().focusedHeadline(), 2);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(strip().focusedHeadline(), 1) << "Alpha is out of view";

    strip().setLeftTwips(-3300);  // now "Bravo" has left too
    EXPECT_EQ(strip().focusedHeadline(), 2);

    strip().setLeftTwips(100000);  // restarted beyond the right edge: nothing in view
    EXPECT_EQ(strip().focusedHeadline(), -1);
    key(Qt::Key_Return);
    key(Qt::Key_Right);
    EXPECT_EQ(strip().focusedHeadline(), -1);

    strip().setLeftTwips(0);  // the first headline in takes the focus
    EXPECT_EQ(strip().focusedHeadline(), 0);

    strip().setLeftTwips(-1600);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    ASSERT_EQ(strip().focusedHeadline(), 3);
    strip().layOut({{"Only", "http://news.example/only"}, {}});  // label 3 is gone
    EXPECT_EQ(strip().focusedHeadline(), -1);
    strip().setLeftTwips(0);
    EXPECT_EQ(strip().focusedHeadline(), 0);
    EXPECT_TRUE(shown.fixture.browser.opened.isEmpty());
}

// Whether a dotted frame runs along the top of `label`: pixels in the row
// above its text that differ from the background.
bool framed(const QImage& image, const QRect& label)
{
    const QRgb background = image.pixel(label.center().x(), image.height() - 1);
    int marked = 0;
    for (int x = std::max(0, label.left()); x <= std::min(label.right(), image.width() - 1); ++x)
        marked += image.pixel(x, label.top() - 1) != background;
    return marked > label.width() / 4;
}

TEST_F(StripKeyboard, AFrameMarksTheFocusedHeadlineOnceTheKeyboardIsInUse)
{
    const auto framedLabels = [this] {
        const QImage image = strip().grab().toImage();
        QList<int> labels;
        for (int label = 0; label < 3; ++label) {
            if (framed(image, strip().labelRect(label)))
                labels.append(label);
        }
        return labels;
    };
    strip().clearFocus();
    strip().setFocus(Qt::ActiveWindowFocusReason);  // as when the bar is activated
    EXPECT_EQ(framedLabels(), QList<int>{}) << "no frame for the mouse user";
    key(Qt::Key_Right);
    EXPECT_EQ(framedLabels(), QList<int>{1});

    strip().clearFocus();
    EXPECT_EQ(framedLabels(), QList<int>{});
    QTest::keyClick(shown.window(), Qt::Key_Tab);
    EXPECT_EQ(framedLabels(), QList<int>{1}) << "back on the headline it was on";
}

} // namespace
