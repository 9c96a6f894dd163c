#include "ReaderTestSupport.h"

#include "reader/ReaderStatusBar.h"
#include "support/ToolTipText.h"
#include "windows/frmMenu.h"

#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace readertest;

namespace {

const QString Channel = QStringLiteral("Harbour Lantern Weekly");
const QString Ferry = QStringLiteral("Ferry timetable changes on Tuesday");
const QString Seal = QStringLiteral("A seal was seen sleeping");
const QString Mackerel = QStringLiteral("Mackerel season opens early");

QTreeWidgetItem* node(frmMain& reader, const QString& text)
{
    const QList<QTreeWidgetItem*> found
        = reader.newsTree()->tvwMenu()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.first() : nullptr;
}

// The texts of the bold nodes, in tree order.
QStringList boldNodes(frmMain& reader)
{
    QStringList bold;
    for (const QString& text : {Channel, Ferry, Seal, Mackerel}) {
        if (node(reader, text)->font(0).bold())
            bold.append(text);
    }
    return bold;
}

QString channelToolTip(frmMain& reader)
{
    return testsupport::textShownByToolTip(node(reader, Channel)->toolTip(0));
}

void pressInTree(frmMain& reader, const QString& text, QKeyCombination keys)
{
    QTreeWidget* view = reader.newsTree()->tvwMenu();
    view->setCurrentItem(node(reader, text));
    QTest::keyClick(view, keys.key(), keys.keyboardModifiers());
}

TEST(ReaderReadState, ItemsStayNewUntilShownAndTheCommandsChangeThat)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss092.xml")});
    frmMain& reader = f.load();

    EXPECT_EQ(boldNodes(reader), (QStringList{Channel, Ferry, Seal, Mackerel}));
    EXPECT_EQ(channelToolTip(reader), Channel + "\n3 new items");
    EXPECT_EQ(reader.stbStatus()->status(), "3 new items");

    reader.setGotoLink(true);
    clickNode(reader, Seal);
    EXPECT_EQ(boldNodes(reader), (QStringList{Channel, Ferry, Mackerel}));
    EXPECT_EQ(channelToolTip(reader), Channel + "\n2 new items");
    EXPECT_EQ(reader.stbStatus()->status(), "2 new items");

    pressInTree(reader, Ferry, Qt::CTRL | Qt::Key_M);
    EXPECT_EQ(boldNodes(reader), QStringList());
    EXPECT_EQ(channelToolTip(reader), Channel);
    EXPECT_EQ(reader.stbStatus()->status(), "No new items");

    pressInTree(reader, Mackerel, Qt::CTRL | Qt::Key_U);
    EXPECT_EQ(boldNodes(reader), (QStringList{Channel, Mackerel}));
    EXPECT_EQ(channelToolTip(reader), Channel + "\n1 new item");

    // A download brings the same stories back: what was read stays read,
    // and so it does for a reader started afresh on the same files.
    reader.DownloadNews();
    EXPECT_EQ(boldNodes(reader), (QStringList{Channel, Mackerel}));
    EXPECT_EQ(reader.stbStatus()->status(), "1 new item");
    delete f.reader.data();
    frmMain& restarted = f.load();
    EXPECT_EQ(boldNodes(restarted), (QStringList{Channel, Mackerel}));

    pressInTree(restarted, Seal, Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    EXPECT_EQ(boldNodes(restarted), QStringList());
}

TEST(ReaderReadState, TheTreesContextMenuHoldsTheCommands)
{
    ReaderFixture f;
    f.storeLocations({f.serveFixture("rss092.xml")});
    frmMain& reader = f.load();
    QStringList names;
    for (const QAction* action : reader.newsTree()->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        names.append(action->objectName());
    for (const char* name : {"markChannelRead", "markAllRead", "markNew"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(reader.newsTree()->tvwMenu()->contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
