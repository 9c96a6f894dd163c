// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/frmSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace windowstest;

namespace {

// The list the reader holds when the dialog is opened.
const QStringList ReaderLocations{QStringLiteral("http://one.example/rss"),
                                  QStringLiteral("http://two.example/rss")};

// New, then type, then Save: this appends a row to the dialog's list without confirming it.
void saveNew(frmSettings& dialog, const QString& location)
{
    dialog.cmdNew()->click();
    typeText(dialog.txtUrl(), location);
    dialog.cmdSave()->click();
}

} // namespace

TEST(ModelessSettings, OkHandsTheListOverAndCancelDiscardsIt)
{
    frmSettings dialog;
    QList<QStringList> confirmed;
    // The signal carries both the list the dialog was opened with and the confirmed list. The
    // dialog must already be hidden when it is emitted.
    QObject::connect(&dialog, &frmSettings::locationsConfirmed,
                     [&](const QStringList& openedWith, const QStringList& locations) {
                         EXPECT_EQ(openedWith, ReaderLocations);
                         EXPECT_FALSE(dialog.isVisible()) << "hidden before the reader takes over";
                         confirmed.append(locations);
                     });

    dialog.OpenModeless(ReaderLocations);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    // Tab 1 (the reader's options) is hidden in a modeless run, and OK stays off until the list
    // changes.
    EXPECT_FALSE(dialog.tabOptions()->isTabVisible(1)) << "the reader's options are not offered";
    EXPECT_FALSE(dialog.cmdOK()->isEnabled());
    saveNew(dialog, QStringLiteral("http://three.example/rss"));
    // Cancel hides the dialog and emits nothing; the next OpenModeless starts from ReaderLocations
    // again.
    dialog.cmdCancel()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(confirmed.count(), 0);

    dialog.OpenModeless(ReaderLocations);
    EXPECT_EQ(dialog.listedLocations(), ReaderLocations) << "the cancelled row is gone";
    saveNew(dialog, QStringLiteral("http://three.example/rss"));
    // OK emits once, with the reader's two addresses followed by the saved one.
    dialog.cmdOK()->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0),
              ReaderLocations + QStringList{"http://three.example/rss"});
}

TEST(ModelessSettings, ShowingItAgainRefillsFromTheReaderOnlyWhenItWasClosed)
{
    frmSettings dialog;
    QStringList readerHolds = ReaderLocations;
    // The source reads `readerHolds` by reference, so a refill sees appends made later.
    dialog.setLocationSource([&] { return readerHolds; });

    dialog.ShowModeless();
    EXPECT_EQ(dialog.listedLocations(), ReaderLocations);
    saveNew(dialog, QStringLiteral("http://unconfirmed.example/"));
    readerHolds.append(QStringLiteral("http://reader-added.example/"));
    // Shown while still open: the list is not refilled, so the unconfirmed row stays and
    // reader-added is not fetched.
    dialog.ShowModeless();
    EXPECT_EQ(dialog.listedLocations().last(), "http://unconfirmed.example/")
        << "an open dialog keeps the user's edits";

    dialog.close();
    dialog.ShowModeless();
    // After close, showing it again refills from the source, now including reader-added.
    EXPECT_EQ(dialog.listedLocations(), readerHolds);
}

TEST(ModelessSettings, AProposedLocationIsAppendedEvenWhenARowWasChosen)
{
    frmSettings dialog;
    dialog.OpenModeless(ReaderLocations);
    clickRow(dialog.lvwURLs(), 0);
    // A proposal replaces the chosen row's address in the box, yet saving appends it instead of
    // overwriting row 0.
    dialog.ProposeLocation(QStringLiteral("http://proposed.example/rss"));
    EXPECT_EQ(dialog.txtUrl()->text(), "http://proposed.example/rss");
    ASSERT_TRUE(dialog.cmdSave()->isEnabled());
    dialog.cmdSave()->click();
    EXPECT_EQ(dialog.listedLocations(),
              ReaderLocations + QStringList{"http://proposed.example/rss"});
}

TEST(ModelessSettings, AModalRunAfterAModelessOneOffersTheOptionsAgain)
{
    frmSettings dialog;
    dialog.OpenModeless(ReaderLocations);
    dialog.close();
    auto locations = locationsOf(ReaderLocations);
    // The modal run makes the dialog modal again and shows the options tab that the modeless run
    // hid.
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        EXPECT_TRUE(open.isModal());
        EXPECT_TRUE(open.tabOptions()->isTabVisible(1));
    });
}
