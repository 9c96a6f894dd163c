// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The texts of the bold nodes among `texts`, in their order, and of those
// the tree does not hold.
QStringList boldNodes(frmMain& reader, const QStringList& texts = {Channel, Ferry, Seal, Mackerel})
{
    QStringList bold;
    for (const QString& text : texts) {
        const QTreeWidgetItem* found = node(reader, text);
        if (!found)
            bold.append("no node " + text);
        else if (found->font(0).bold())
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

const QString Log = QStringLiteral("Lighthouse Log");
const QString Lamp = QStringLiteral("Lamp relit");
const QString Fog = QStringLiteral("Fog horn tested");

// A log whose entries have ids and no links; `correction` ends every
// headline, as in an edition that corrects them.
QByteArray lighthouseLog(const QString& correction)
{
    QByteArray feed = "<feed xmlns='http://www.w3.org/2005/Atom'><title>Lighthouse Log</title>";
    const QString titles[] = {Lamp, Fog};
    for (int id = 1; id <= 2; ++id) {
        feed += "<entry><id>tag:lighthouse.example,2026:" + QByteArray::number(id) + "</id><title>"
                + (titles[id - 1] + correction).toUtf8() + "</title></entry>";
    }
    return feed + "</feed>";
}

// Stories without links are known by their ids: one read stays read, and
// one made new again stays new, when the headlines are corrected, through
// a download, a load from the day file and a restart.
TEST(ReaderReadState, StoriesWithoutLinksAreKnownByTheirIds)
{
    ReaderFixture f;
    f.server.serve("/log.xml", lighthouseLog({}));
    f.storeLocations({f.server.urlText("/log.xml")});
    frmMain& reader = f.load();
    pressInTree(reader, Lamp, Qt::CTRL | Qt::SHIFT | Qt::Key_M);
    pressInTree(reader, Fog, Qt::CTRL | Qt::Key_U);
    ASSERT_EQ(boldNodes(reader, {Log, Lamp, Fog}), (QStringList{Log, Fog}));

    const QString corrected = QStringLiteral(" (corrected)");
    const QStringList now{Log, Lamp + corrected, Fog + corrected};
    f.server.serve("/log.xml", lighthouseLog(corrected));
    reader.DownloadNews();
    EXPECT_EQ(boldNodes(reader, now), (QStringList{Log, Fog + corrected}));
    reader.RefreshFromCache();
    EXPECT_EQ(reader.stbStatus()->message(), "Loaded from cache");
    EXPECT_EQ(boldNodes(reader, now), (QStringList{Log, Fog + corrected}));
    delete f.reader.data();
    EXPECT_EQ(boldNodes(f.load(), now), (QStringList{Log, Fog + corrected}));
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
