// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SettingsStore.h"
#include "platform/desktop/Twips.h"
#include "platform/desktop/WindowPlacement.h"
#include "support/CloseBoxChecks.h"
#include "support/QtPrinting.h"
#include "support/ToolTipText.h"
#include "windows/frmMenu.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using platform::SettingsStore;
using platform::desktop::OuterTwips;
using platform::desktop::outerTwips;

namespace {

class NewsTreeTest : public ::testing::Test {
protected:
    NewsTreeTest()
    {
        reader.setGeometry(100, 80, 643, 459);
        reader.show();
    }

    SettingsStore store() const { return SettingsStore(folder.path() + "/settings.json"); }
    frmMenu* makeTree()
    {
        tree = new frmMenu(store(), &reader);
        return tree;
    }
    // Two channels of two items each, keyed as paths.
    void fill()
    {
        for (int c = 1; c <= 2; ++c) {
            QTreeWidgetItem* channel = tree->addNode(QStringLiteral("Channel %1").arg(c), QStringLiteral("%1/").arg(c));
            for (int i = 1; i <= 2; ++i)
                tree->addNode(QStringLiteral("Item %1.%2").arg(c).arg(i), QStringLiteral("%1/%2").arg(c).arg(i), channel);
        }
        tree->selectFirstNode();
    }
    static void deliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir folder;
    QWidget reader;
    QPointer<frmMenu> tree;
};

TEST_F(NewsTreeTest, FirstPlacementDocksInsideTheReadersRightEdge)
{
    makeTree()->show();
    const OuterTwips outer = outerTwips(&reader);
    const double clientHeight = platform::desktop::pixelsToTwips(reader.height());
    EXPECT_EQ(tree->windowTitle(), "RSS News Feeds");
    EXPECT_EQ(outerTwips(tree), (OuterTwips{outer.left + outer.width - 3000,
                                            outer.top + outer.height - clientHeight, 3000, clientHeight}));
}

TEST_F(NewsTreeTest, SavedPlacementAppliesOnlyWithFourNumbers)
{
    const QRect designTime = frmMenu(SettingsStore(folder.path() + "/empty.json")).geometry();
    const struct {
        QString saved;
        std::optional<QRect> expected;  // none: the design-time geometry stays
    } cases[] = {
        {"100,200,3000,5000", QRect(7, 13, 200, 333)},
        {"1500,1500,3000", std::nullopt},
        {"1500,1500,3000,5000,1", std::nullopt},
        {"1500,abc,3000,5000", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.saved.toStdString());
        store().SaveSetting("Settings", "frmMenuPos", each.saved);
        frmMenu window(store(), &reader);
        EXPECT_EQ(window.geometry(), each.expected.value_or(designTime));
    }
}

// A placement stored on a larger set of screens still leaves the window
// wholly on one.
TEST_F(NewsTreeTest, SavedPlacementOffEveryScreenIsBroughtOntoOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& saved : QStringList{"300000,300000,3000,5000", "-300000,-300000,3000,5000", "0,0,400000,400000"}) {
        SCOPED_TRACE(saved.toStdString());
        store().SaveSetting("Settings", "frmMenuPos", saved);
        frmMenu window(store(), &reader);
        // The frame's width is not known before the window is shown.
        EXPECT_TRUE(screen.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y();
    }
}

// Qt makes a new native window for a top level (and the windows it owns) when
// the reader shows its first page; this stands in for that.
class RecreatableTree : public frmMenu {
public:
    using frmMenu::frmMenu;
    void makeNativeWindowAnew()
    {
        destroy();
        create();
    }
};

// The user sizes the window and may focus it, but a window manager that goes by
// the window type (openbox) must not offer to minimise or maximise it, neither
// at first nor once its native window is made anew.
TEST_F(NewsTreeTest, SizableFocusableWithOnlyTheCloseBox)
{
    RecreatableTree window(store(), &reader);
    testsupport::expectOnlyTheCloseBox(window);
    window.makeNativeWindowAnew();
    testsupport::expectOnlyTheCloseBox(window);

    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_FALSE(window.windowFlags() & (Qt::MSWindowsFixedSizeDialogHint | Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(window.testAttribute(Qt::WA_X11DoNotAcceptFocus));
}

// Its owner's widgets stay plain widgets: were they made native, the reader
// would never draw its toolbar and status bar again once it shows a web page.
TEST_F(NewsTreeTest, LeavesItsOwnersWidgetsNonNative)
{
    QWidget owner;
    QWidget* toolbar = new QWidget(&owner);
    owner.winId();
    frmMenu window(store(), &owner);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_FALSE(toolbar->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(toolbar->internalWinId());
    EXPECT_FALSE(window.testAttribute(Qt::WA_NativeWindow));
}

// Node texts come from feeds: a line shows a bounded length of them, the
// tooltip more, and neither ever reads them as markup.
TEST_F(NewsTreeTest, NodesShowTheirTextAsWrittenCutToALineAndLongerInTheTooltip)
{
    makeTree()->show();
    const QString ellipsis(QChar(0x2026));
    const QString endless = QStringLiteral("Harbour news ").repeated(1000);
    const struct {
        const char* name;
        QString text;
        QString line;
        QString tip;
    } cases[] = {
        {"looks like markup", "<b>bold</b> &amp; &lt;", "<b>bold</b> &amp; &lt;", "<b>bold</b> &amp; &lt;"},
        {"starts with a tag", "<p>", "<p>", "<p>"},
        {"short", "Ferry times", "Ferry times", "Ferry times"},
        {"endless", endless, endless.left(499) + ellipsis, endless.left(3999).trimmed() + ellipsis},
    };
    QTreeWidgetItem* channel = tree->addNode(QStringLiteral("<i>Channel</i>"), QStringLiteral("1/"));
    EXPECT_EQ(channel->text(0), "<i>Channel</i>");
    EXPECT_EQ(testsupport::textShownByToolTip(channel->toolTip(0)), "<i>Channel</i>");
    int item = 0;
    for (const auto& c : cases) {
        QTreeWidgetItem* node = tree->addNode(c.text, QStringLiteral("1/%1").arg(++item), channel);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->text(0), c.line) << c.name;
        EXPECT_EQ(testsupport::textShownByToolTip(node->toolTip(0)), c.tip) << c.name;
    }
}

TEST_F(NewsTreeTest, NodesCarryKeysTagsAndChannelStyle)
{
    makeTree()->show();
    fill();
    QTreeWidget* view = tree->tvwMenu();
    ASSERT_EQ(view->topLevelItemCount(), 2);
    QTreeWidgetItem* channel = view->topLevelItem(1);
    EXPECT_TRUE(channel->isExpanded());
    EXPECT_TRUE(channel->font(0).bold());
    EXPECT_FALSE(channel->child(0)->font(0).bold());
    EXPECT_EQ(tree->nodeByKey("2/2"), channel->child(1));
    EXPECT_EQ(view->currentItem(), view->topLevelItem(0));

    EXPECT_EQ(tree->addNode("again", "2/2", channel), nullptr) << "a key stands once";
    EXPECT_EQ(channel->childCount(), 2);
    EXPECT_EQ(tree->nodeByKey("9/9"), nullptr);

    tree->clearNodes();
    EXPECT_EQ(view->topLevelItemCount(), 0);
    EXPECT_EQ(tree->nodeByKey("1/"), nullptr);
}

TEST_F(NewsTreeTest, ClickEnterAndSpaceChooseSelectingDoesNot)
{
    makeTree()->show();
    fill();
    QSignalSpy chosen(tree.data(), &frmMenu::nodeChosen);
    QTreeWidget* view = tree->tvwMenu();

    EXPECT_TRUE(tree->selectNodeByKey("2/1"));
    EXPECT_EQ(view->currentItem(), tree->nodeByKey("2/1"));
    EXPECT_FALSE(tree->selectNodeByKey("7/"));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(tree->URL(), "");

    QTest::keyClick(view, Qt::Key_Return);
    tree->selectNodeByKey("1/");
    QTest::keyClick(view, Qt::Key_Space);
    const QRect itemRect = view->visualItemRect(tree->nodeByKey("1/2"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());

    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "2/1");
    EXPECT_EQ(chosen.at(1).at(0).toString(), "1/");
    EXPECT_EQ(chosen.at(2).at(0).toString(), "1/2");
    EXPECT_EQ(tree->URL(), "1/2");
    // The keys still reach the tree: Down moves the selection on.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->currentItem(), tree->nodeByKey("2/"));
}

TEST_F(NewsTreeTest, EscHidesWithoutSavingCloseBoxSavesAndUnloads)
{
    makeTree()->show();
    fill();
    QSignalSpy unloaded(tree.data(), &frmMenu::unloaded);
    QTest::keyClick(tree->tvwMenu(), Qt::Key_Escape);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(store().GetSetting("Settings", "frmMenuPos", "none"), "none");
    deliverDeferredDeletes();
    ASSERT_TRUE(tree);

    tree->show();
    tree->setGeometry(20, 40, 200, 300);
    const OuterTwips placed = outerTwips(tree);
    tree->close();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(store().GetSetting("Settings", "frmMenuPos"),
              QStringLiteral("%1,%2,%3,%4").arg(placed.left).arg(placed.top).arg(placed.width).arg(placed.height));
    deliverDeferredDeletes();
    EXPECT_FALSE(tree);
}

// The reader's answer to a choice may wait in the event loop; closing the
// tree meanwhile must not delete it under its own call.
TEST_F(NewsTreeTest, ClosedWhileAChoiceWaitsGoesOnlyAfterTheChoiceReturns)
{
    makeTree()->show();
    fill();
    bool aliveAfterWait = false;
    QObject::connect(tree.data(), &frmMenu::nodeChosen, [this, &aliveAfterWait] {
        QTimer::singleShot(0, tree.data(), [this] { tree->close(); });
        QTest::qWait(30);
        aliveAfterWait = !tree.isNull() && !tree->isVisible();
    });
    tree->selectNodeByKey("1/1");
    QTest::keyClick(tree->tvwMenu(), Qt::Key_Return);
    EXPECT_TRUE(aliveAfterWait);
    deliverDeferredDeletes();
    EXPECT_FALSE(tree);
}

} // namespace

namespace {

TEST(StoredPlacement, TextsInBothFormsAndWhatIsRefused)
{
    using platform::desktop::parsePlacement;
    EXPECT_EQ(platform::desktop::singlePlacementText({100, 200.5, 3000, 1.0 / 3}), "100,200.5,3000,0.3333333");
    EXPECT_EQ(platform::desktop::placementText({100, 200.4, 3000, 5000}), "100,200,3000,5000");
    EXPECT_EQ(parsePlacement(" 100, 200.5 ,3000,5000"), (OuterTwips{100, 200.5, 3000, 5000}));
    EXPECT_EQ(parsePlacement("-491505,0,491505,1"), (OuterTwips{-491505, 0, 491505, 1})) << "the far edge";
    for (const QString& refused : QStringList{"", "1,2,3", "1,2,3,4,5", "1,,3,4", "a,2,3,4", "1;2;3;4",
                                              "inf,0,3000,5000", "0,nan,3000,5000", "0,0,1e300,5000", "0,0,3000,-491506"})
        EXPECT_FALSE(parsePlacement(refused)) << refused.toStdString();
}

} // namespace
