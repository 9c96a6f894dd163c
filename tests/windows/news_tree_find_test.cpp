// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The find box above the news tree narrows it as the user types.

#include "platform/FindText.h"
#include "platform/SettingsStore.h"
#include "support/QtPrinting.h"
#include "windows/frmMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class NewsTreeFind : public ::testing::Test {
protected:
    NewsTreeFind()
    {
        tree.show();
        fill();
    }

    void fill()
    {
        QTreeWidgetItem* weather = tree.addNode("Weather", "1/");
        tree.addNode("Storm over Zürich", "1/1", weather, "<p>Hail <b>expected</b></p>");
        tree.addNode("Sunny spells", "1/2", weather);
        QTreeWidgetItem* sports = tree.addNode("Sports", "2/");
        tree.addNode("ZURICH wins the cup", "2/1", sports);
        tree.addNode("Cup final", "2/2", sports);
        tree.addNode("Empty channel", "3/");
    }

    void type(const QString& phrase)
    {
        tree.findBox()->clear();
        QTest::keyClicks(tree.findBox(), phrase);
    }

    // The keys of the nodes in sight, channels and items, in order.
    QStringList shownKeys() const
    {
        QStringList keys;
        for (const QString& key : QStringList{"1/", "1/1", "1/2", "2/", "2/1", "2/2", "3/"}) {
            if (!tree.nodeByKey(key)->isHidden())
                keys << key;
        }
        return keys;
    }

    QTemporaryDir folder;
    frmMenu tree{platform::SettingsStore(folder.path() + "/settings.json")};
};

TEST_F(NewsTreeFind, TypingLeavesMatchingItemsWithTheirChannels)
{
    const struct {
        QString phrase;
        QStringList shown;
    } cases[] = {
        {"zurich", {"1/", "1/1", "2/", "2/1"}},        // accents and letter case aside
        {"ZÜR", {"1/", "1/1", "2/", "2/1"}},
        {"hail expected", {"1/", "1/1"}},              // the description as it reads
        {"<b>", {}},                                    // never its markup
        {"sports", {"2/", "2/1", "2/2"}},              // a channel's own title brings all its items
        {"cup", {"2/", "2/1", "2/2"}},
        {"spells  ", {}},                               // two blanks are one, but one is still needed
        {"sunny  spells", {"1/", "1/2"}},
        {"empty", {"3/"}},
        {"nothing like it", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.phrase.toStdString());
        type(each.phrase);
        EXPECT_EQ(shownKeys(), each.shown);
    }
}

TEST_F(NewsTreeFind, EscapeInTheBoxGivesTheTreeBackAsItWas)
{
    int stops = 0;
    tree.setEscapeStops([&] { return ++stops, false; });
    tree.nodeByKey("2/")->setExpanded(false);
    tree.selectNodeByKey("1/2");

    type("zurich");
    QTest::keyClick(tree.findBox(), Qt::Key_Escape);

    EXPECT_TRUE(tree.findBox()->text().isEmpty());
    EXPECT_EQ(shownKeys(), QStringList({"1/", "1/1", "1/2", "2/", "2/1", "2/2", "3/"}));
    EXPECT_TRUE(tree.nodeByKey("1/")->isExpanded());
    EXPECT_FALSE(tree.nodeByKey("2/")->isExpanded());
    EXPECT_EQ(tree.selectedKey(), "1/2");
    EXPECT_TRUE(tree.isVisible()) << "Escape in the box does not hide the window";
    EXPECT_EQ(stops, 0) << "nor stop a download";
}

TEST_F(NewsTreeFind, CtrlFPutsTheKeyboardInTheBoxWithItsPhraseSelected)
{
    tree.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    tree.tvwMenu()->setFocus();
    type("cup");
    tree.tvwMenu()->setFocus();

    QTest::keyClick(tree.tvwMenu(), Qt::Key_F, Qt::ControlModifier);

    EXPECT_EQ(QApplication::focusWidget(), tree.findBox());
    EXPECT_EQ(tree.findBox()->selectedText(), "cup");
}

// A download fills the tree anew while a phrase stands: the new nodes are narrowed too.
TEST_F(NewsTreeFind, NodesFilledWhileAPhraseStandsAreNarrowed)
{
    type("cup");
    tree.clearNodes();
    fill();
    QTest::qWait(0);
    EXPECT_EQ(shownKeys(), QStringList({"2/", "2/1", "2/2"}));
}

} // namespace
