// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// Each test gets a fresh ShownHeadlines, in which the tests expect "Alpha", "Bravo" and "Charlie"
// in view and "Delta" beyond the right edge.
struct StripAccessibility : ::testing::Test {
    // Qt's accessible interface for the strip widget; its children are the headline items.
    QAccessibleInterface* stripItem() { return QAccessible::queryAccessibleInterface(&shown.strip()); }

    // Names of the strip item's children in index order, one for each headline the tests expect in
    // view.
    QStringList childNames()
    {
        QStringList names;
        QAccessibleInterface* item = stripItem();
        for (int i = 0; i < item->childCount(); ++i)
            names.append(item->child(i)->text(QAccessible::Name));
        return names;
    }

    ShownHeadlines shown;
};

TEST_F(StripAccessibility, TheHeadlinesInViewAreItemsWithTheirTextsAndPlaces)
{
    QAccessibleInterface* item = stripItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(childNames(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    // "Bravo" has no link, so its item is static text while the other two are links.
    const QAccessible::Role roles[] = {QAccessible::Link, QAccessible::StaticText, QAccessible::Link};
    const QPoint origin = shown.strip().mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* headline = item->child(i);
        EXPECT_EQ(headline->role(), roles[i]) << i;
        // Accessible rectangles are in global coordinates, so the strip-local labelRect is shifted
        // by the strip's global origin.
        EXPECT_EQ(headline->rect(), shown.strip().labelRect(i).translated(origin)) << i;
        EXPECT_EQ(headline->parent(), item);
        EXPECT_EQ(item->indexOfChild(headline), i);
        EXPECT_FALSE(headline->state().offscreen);
    }
    // childAt also takes global coordinates; the centre of label 1 must hit "Bravo".
    QAccessibleInterface* hit = item->childAt(origin.x() + shown.strip().labelRect(1).center().x(),
                                              origin.y() + shown.strip().labelRect(1).center().y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name), "Bravo");

    // At -1600 twips "Alpha" has passed the left edge and "Delta" has come in, so the children
    // change with the view.
    shown.strip().setLeftTwips(-1600);
    EXPECT_EQ(childNames(), (QStringList{"Bravo", "Charlie", "Delta"}));
}

TEST_F(StripAccessibility, PressingAHeadlineItemOpensItAsAClickDoes)
{
    QAccessibleInterface* item = stripItem();
    for (int i = 0; i < 3; ++i) {
        QAccessibleActionInterface* actions = item->child(i)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // All three items are pressed, yet only two links open, because "Bravo" has none.
        // programEnds staying 0 shows that a press never ends the program.
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(shown.fixture.browser.opened,
              (QList<QUrl>{ShownHeadlines::linkOf("Alpha"), ShownHeadlines::linkOf("Charlie")}));
    EXPECT_EQ(shown.fixture.programEnds, 0);
}

TEST_F(StripAccessibility, TheFocusedItemFollowsTheKeyboard)
{
    // With the strip unfocused, no child reports focus.
    shown.strip().clearFocus();
    EXPECT_EQ(stripItem()->focusChild(), nullptr);
    // Tab focuses the strip on the first headline, and Right moves the focus to the second.
    QTest::keyClick(shown.window(), Qt::Key_Tab);
    QTest::keyClick(shown.window(), Qt::Key_Right);
    QAccessibleInterface* focused = stripItem()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), "Bravo");
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(stripItem()->child(0)->state().focused);
}

TEST_F(StripAccessibility, ItemsOfAnEarlierLayoutTurnInvalid)
{
    // The id of "Alpha"'s item is kept to look it up again after the layout is replaced.
    const QAccessible::Id first = QAccessible::uniqueId(stripItem()->child(0));
    // One story plus the empty entry; only "Fresh" is expected as a child, so the empty label is
    // not listed.
    shown.strip().layOut({{"Fresh", "http://news.example/fresh"}, {}});
    EXPECT_EQ(childNames(), QStringList{"Fresh"});
    QAccessibleInterface* old = QAccessible::accessibleInterface(first);
    // Either outcome passes: the old id no longer resolves, or it resolves to an item that reports
    // itself invalid.
    EXPECT_TRUE(old == nullptr || !old->isValid());
}

} // namespace
