// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/FrmOurFeeds.h"
#include "windows/SuggestedFeeds.h"
#include "windows/frmSettings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

using namespace windowstest;

// The suggested list must hold seven entries. Each needs a name and a strict-mode https URL with a
// host, and no two URLs may be equal once lowercased. FrmOurFeeds shows the names in List2 and the
// URLs in a hidden List1, row for row.
TEST(SuggestedFeeds, SevenDistinctNamedWebFeedsInBothListsInTheSameOrder)
{
    const auto& feeds = windows::suggestedFeeds();
    ASSERT_EQ(feeds.size(), 7);
    QSet<QString> addresses;
    FrmOurFeeds window;
    for (int index = 0; index < feeds.size(); ++index) {
        SCOPED_TRACE(feeds[index].url.toStdString());
        EXPECT_FALSE(feeds[index].name.isEmpty());
        const QUrl url(feeds[index].url, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid() && url.scheme() == "https" && !url.host().isEmpty());
        // Lowercasing makes the distinctness check ignore case. Two addresses differing only in
        // case would count once, and the size check of seven would fail.
        addresses.insert(feeds[index].url.toLower());
        EXPECT_EQ(window.List2()->item(index)->text(), feeds[index].name);
        EXPECT_EQ(window.List1()->item(index)->text(), feeds[index].url);
    }
    EXPECT_EQ(addresses.size(), 7);
    EXPECT_FALSE(window.List1()->isVisibleTo(&window));
    EXPECT_EQ(window.windowTitle(), "Our Favourite Feeds");
}

// However a row is chosen, Command1 must hide the window, show the given settings dialog and put
// the address into txtUrl. Save is enabled only when an address was handed over.
TEST(SuggestedFeeds, RunFeedHandsTheChosenAddressToTheSettingsDialog)
{
    const QString third = windows::suggestedFeeds().at(2).url;
    struct Case {
        const char* name;
        std::function<void(FrmOurFeeds&)> act;
        QString shownInText1;
        QString handedOver;
    };
    // In the last case, a hand edit of Text1 after the click changes what it shows but not what is
    // handed over, which still comes from the chosen row.
    const std::vector<Case> cases{
        {"third name clicked", [](FrmOurFeeds& w) { clickRow(w.List2(), 2); }, third, third},
        {"third name chosen with the keys",
         [](FrmOurFeeds& w) {
             // Starting at row 0, two presses of Down land on row 2, the third feed.
             w.List2()->setCurrentRow(0);
             pressKey(w.List2(), Qt::Key_Down);
             pressKey(w.List2(), Qt::Key_Down);
         },
         third, third},
        {"nothing chosen", [](FrmOurFeeds&) {}, QString(), QString()},
        {"Text1 edited by hand",
         [](FrmOurFeeds& w) {
             clickRow(w.List2(), 2);
             w.Text1()->setText(QStringLiteral("http://typed.example/"));
         },
         QStringLiteral("http://typed.example/"), third},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        frmSettings settings;
        FrmOurFeeds window;
        window.setSettingsDialog(&settings);
        window.show();
        test.act(window);
        EXPECT_EQ(window.Text1()->text(), test.shownInText1);

        window.Command1()->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(settings.isVisible());
        EXPECT_EQ(settings.txtUrl()->text(), test.handedOver);
        EXPECT_EQ(settings.cmdSave()->isEnabled(), !test.handedOver.isEmpty());
    }
}

// Without setSettingsDialog, Command1 fills sharedSettingsDialog(), which returns the same
// instance on each call. The dialog is closed at the end so it does not stay open for later tests.
TEST(SuggestedFeeds, WithoutAGivenDialogTheSharedOneIsFilled)
{
    FrmOurFeeds window;
    clickRow(window.List2(), 0);
    window.Command1()->click();
    frmSettings& shared = sharedSettingsDialog();
    EXPECT_TRUE(shared.isVisible());
    EXPECT_EQ(shared.txtUrl()->text(), windows::suggestedFeeds().at(0).url);
    EXPECT_EQ(&shared, &sharedSettingsDialog()) << "one instance for the whole run";
    shared.close();
}
