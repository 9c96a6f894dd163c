// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/SettingsOptions.h"
#include "windows/frmSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace windowstest;

namespace {

// Two web addresses and a local Windows path, so the list holds locations of both kinds; many
// checks compare listings against this exact order.
const QStringList ThreeFeeds{QStringLiteral("http://one.example/rss"),
                             QStringLiteral("http://two.example/rss"),
                             QStringLiteral("C:\\feeds\\three.xml")};

// Sets only the three options the tests vary; the other fields of the options struct keep their
// default values.
void fillOptions(frmSettings& dialog, int browserMode, bool gotoLink, int refreshMinutes)
{
    windows::fillOptions(dialog, {.browserMode = browserMode, .gotoLink = gotoLink,
                                  .refreshNewsMin = refreshMinutes});
}

// Follows the user's steps: New Feed unlocks the box, the text is typed, and Save Feed appends it
// as a new row.
void saveNew(frmSettings& dialog, const QString& location)
{
    dialog.cmdNew()->click();
    typeText(dialog.txtUrl(), location);
    dialog.cmdSave()->click();
}

void editRow(frmSettings& dialog, int row, const QString& location)
{
    clickRow(dialog.lvwURLs(), row);
    // Selecting all first makes the typed text replace the row's text instead of adding to it.
    dialog.txtUrl()->selectAll();
    typeText(dialog.txtUrl(), location);
    dialog.cmdSave()->click();
}

} // namespace

// The options are filled before the dialog opens, so OK starts disabled: nothing has changed yet,
// and the first tab's frame is the one shown.
TEST(SettingsDialog, OpensWithTheLocationsInOrderAndOkDisabledAfterTheCallerFilledTheOptions)
{
    frmSettings dialog;
    fillOptions(dialog, 1, true, 15);
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        EXPECT_EQ(open.listedLocations(), ThreeFeeds);
        EXPECT_FALSE(open.cmdOK()->isEnabled());
        EXPECT_FALSE(open.cmdSave()->isEnabled());
        EXPECT_FALSE(open.cmdDelete()->isEnabled());
        EXPECT_TRUE(open.txtUrl()->isReadOnly());
        EXPECT_TRUE(open.fraOptions(0)->isVisible());
        EXPECT_FALSE(open.fraOptions(1)->isVisible());
        EXPECT_TRUE(open.txtAutoRefresh()->isEnabled()) << "the caller checked the box";
        EXPECT_EQ(open.windowTitle(), "Settings");
    });
}

// With OK disabled, Enter leaves the dialog open. Once a save enables OK, Enter closes it,
// confirms and writes the new row into the collection.
TEST(SettingsDialog, EmptyListKeepsOkDisabledAndEnterDoesNothingUntilAChange)
{
    frmSettings dialog;
    model::LocationCollection locations;
    const bool confirmed = showSettingsWith(dialog, locations, [](frmSettings& open) {
        EXPECT_EQ(open.lvwURLs()->topLevelItemCount(), 0);
        pressKey(open.txtUrl(), Qt::Key_Return);
        EXPECT_TRUE(open.isVisible()) << "Enter with OK disabled";
        saveNew(open, QStringLiteral("http://new.example/rss"));
        ASSERT_TRUE(open.cmdOK()->isEnabled());
        pressKey(open.lvwURLs(), Qt::Key_Return);
        EXPECT_FALSE(open.isVisible()) << "Enter presses OK once it is enabled";
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(textsOf(locations), QStringList{"http://new.example/rss"});
}

// Each way of leaving follows an add, an edit, a delete and an option change. The list still has 3
// rows (3 + 1 added − 1 deleted), and none of it reaches the collection.
TEST(SettingsDialog, LeavingWithoutOkKeepsTheCollectionAndReportsNotConfirmed)
{
    const std::vector<std::pair<const char*, std::function<void(frmSettings&)>>> ways{
        {"Esc", [](frmSettings& open) { pressKey(open.txtUrl(), Qt::Key_Escape); }},
        {"Cancel", [](frmSettings& open) { open.cmdCancel()->click(); }},
        {"close box", [](frmSettings& open) { open.close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // A fresh dialog and collection per case, so nothing carries over from the previous way of
        // leaving.
        frmSettings dialog;
        fillOptions(dialog, 0, false, 0);
        auto locations = locationsOf(ThreeFeeds);
        const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
            saveNew(open, QStringLiteral("http://added.example/rss"));
            editRow(open, 0, QStringLiteral("http://edited.example/rss"));
            clickRow(open.lvwURLs(), 1);
            open.cmdDelete()->click();
            open.chkAutoRefresh()->setChecked(true);
            ASSERT_EQ(open.listedLocations().size(), 3);
            leave(open);
            EXPECT_FALSE(open.isVisible());
        });
        EXPECT_FALSE(confirmed);
        EXPECT_EQ(textsOf(locations), ThreeFeeds);
    }
}

// Save replaces a row only when a click on it opened the box. New Feed after a click appends
// instead, surrounding blanks are dropped, and a change of letter case alone in the same row is
// accepted.
TEST(SettingsDialog, SaveReplacesTheClickedRowAndAppendsAfterNewFeed)
{
    struct Case {
        const char* name;
        std::function<void(frmSettings&)> edit;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {"click row, edit, save",
         [](frmSettings& open) { editRow(open, 1, QStringLiteral("http://second.example/")); },
         {ThreeFeeds[0], "http://second.example/", ThreeFeeds[2]}},
        {"New Feed, type, save",
         [](frmSettings& open) { saveNew(open, QStringLiteral("http://fourth.example/")); },
         {ThreeFeeds[0], ThreeFeeds[1], ThreeFeeds[2], "http://fourth.example/"}},
        {"click row, then New Feed, save",
         [](frmSettings& open) {
             clickRow(open.lvwURLs(), 0);
             saveNew(open, QStringLiteral("http://fourth.example/"));
         },
         {ThreeFeeds[0], ThreeFeeds[1], ThreeFeeds[2], "http://fourth.example/"}},
        {"the blanks around the text dropped",
         [](frmSettings& open) { saveNew(open, QStringLiteral("  feed.xml ")); },
         {ThreeFeeds[0], ThreeFeeds[1], ThreeFeeds[2], "feed.xml"}},
        {"a row may change only its letter case",
         [](frmSettings& open) { editRow(open, 0, ThreeFeeds[0].toUpper()); },
         {ThreeFeeds[0].toUpper(), ThreeFeeds[1], ThreeFeeds[2]}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        frmSettings dialog;
        auto locations = locationsOf(ThreeFeeds);
        const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
            test.edit(open);
            // Checked for every case: after any save the box is empty, locked and Save is off,
            // before OK confirms.
            EXPECT_TRUE(open.txtUrl()->text().isEmpty());
            EXPECT_TRUE(open.txtUrl()->isReadOnly()) << "locked again after a save";
            EXPECT_FALSE(open.cmdSave()->isEnabled());
            open.cmdOK()->click();
        });
        EXPECT_TRUE(confirmed);
        EXPECT_EQ(textsOf(locations), test.expected);
    }
}

TEST(SettingsDialog, ClickingARowOffersItForEditingInTheWindowColour)
{
    frmSettings dialog;
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        // A locked box is drawn in the button colour; once a row is clicked the box turns to the
        // window's Base colour and becomes editable.
        const QColor buttonFace = open.palette().color(QPalette::Button);
        const QColor window = open.palette().color(QPalette::Base);
        EXPECT_EQ(open.txtUrl()->palette().color(QPalette::Base), buttonFace);
        clickRow(open.lvwURLs(), 2);
        EXPECT_EQ(open.txtUrl()->text(), ThreeFeeds[2]);
        EXPECT_FALSE(open.txtUrl()->isReadOnly());
        EXPECT_EQ(open.txtUrl()->palette().color(QPalette::Base), window);
        EXPECT_TRUE(open.cmdDelete()->isEnabled());
        EXPECT_FALSE(open.cmdSave()->isEnabled()) << "nothing changed yet";
        typeText(open.txtUrl(), QStringLiteral("x"));
        EXPECT_TRUE(open.cmdSave()->isEnabled());
    });
}

// Delete Feed with no row chosen changes nothing, so OK stays off. Deleting the only row and
// pressing OK leaves the collection empty.
TEST(SettingsDialog, DeletingEveryRowThenOkEmptiesTheCollection)
{
    frmSettings dialog;
    auto locations = locationsOf({ThreeFeeds[0]});
    const bool confirmed = showSettingsWith(dialog, locations, [](frmSettings& open) {
        open.cmdDelete()->click();
        EXPECT_FALSE(open.cmdOK()->isEnabled()) << "Delete Feed with no row chosen does nothing";
        clickRow(open.lvwURLs(), 0);
        open.cmdDelete()->click();
        EXPECT_EQ(open.lvwURLs()->topLevelItemCount(), 0);
        EXPECT_TRUE(open.txtUrl()->text().isEmpty());
        open.cmdOK()->click();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(locations.isEmpty());
}

// Duplicates are compared without regard to letter case. A refused save chooses the existing row,
// shows a note and leaves OK off, since the list did not change.
TEST(SettingsDialog, ALocationAlreadyListedInOtherLetterCaseIsRefusedWithANote)
{
    frmSettings dialog;
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        saveNew(open, ThreeFeeds[1].toUpper());
        EXPECT_EQ(open.listedLocations(), ThreeFeeds);
        EXPECT_EQ(open.lvwURLs()->selectedItems().value(0), open.lvwURLs()->topLevelItem(1))
            << "the row already holding it is chosen";
        EXPECT_FALSE(open.lblNote()->text().isEmpty());
        EXPECT_FALSE(open.cmdOK()->isEnabled());

        // Editing another row into the same location is refused too.
        editRow(open, 0, ThreeFeeds[2]);
        EXPECT_EQ(open.listedLocations(), ThreeFeeds);
        typeText(open.txtUrl(), QStringLiteral("x"));
        EXPECT_TRUE(open.lblNote()->text().isEmpty()) << "the note goes with the next change";
    });
}

TEST(SettingsDialog, ABlankLocationCannotBeSaved)
{
    // Includes whitespace-only text, since blanks around a location are dropped before saving.
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t")}) {
        SCOPED_TRACE(blank.toStdString());
        frmSettings dialog;
        model::LocationCollection locations;
        showSettingsWith(dialog, locations, [&](frmSettings& open) {
            open.cmdNew()->click();
            // Typing "a" first makes the box changed. Setting it blank again must turn Save off,
            // and clicking Save anyway adds no row.
            typeText(open.txtUrl(), QStringLiteral("a"));
            open.txtUrl()->setText(blank);
            EXPECT_FALSE(open.cmdSave()->isEnabled());
            open.cmdSave()->click();
            EXPECT_EQ(open.lvwURLs()->topLevelItemCount(), 0);
        });
    }
}

// Typed keys other than digits are dropped one by one ("1a-.5e" leaves "15"). Pasted text holding
// anything but digits is refused whole ("2.5" leaves "", "abc" keeps "7"). Pasted digits go in at
// the cursor ("1" then "20" gives "120").
TEST(SettingsDialog, RefreshTextTakesDigitsOnlyWhetherTypedOrPasted)
{
    struct Case {
        const char* name;
        QString start;
        std::function<void(QLineEdit*)> enter;
        QString expected;
    };
    const auto typed = [](QString keys) { return [keys](QLineEdit* box) { typeText(box, keys); }; };
    const auto pasted = [](QString clip) {
        return [clip](QLineEdit* box) {
            QApplication::clipboard()->setText(clip);
            box->paste();
        };
    };
    const std::vector<Case> cases{
        {"typed digits", "", typed("30"), "30"},
        {"typed letters, minus and point", "", typed("1a-.5e"), "15"},
        {"backspace", "45", [](QLineEdit* box) { pressKey(box, Qt::Key_Backspace); }, "4"},
        {"pasted digits", "1", pasted("20"), "120"},
        {"pasted decimal", "", pasted("2.5"), ""},
        {"pasted negative", "", pasted("-5"), ""},
        {"pasted text", "7", pasted("abc"), "7"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        frmSettings dialog;
        dialog.chkAutoRefresh()->setChecked(true);
        dialog.txtAutoRefresh()->setText(test.start);
        // Puts the cursor at the end without selecting, so typed and pasted text is added after
        // the starting text.
        dialog.txtAutoRefresh()->end(false);
        test.enter(dialog.txtAutoRefresh());
        EXPECT_EQ(dialog.txtAutoRefresh()->text(), test.expected);
    }
}

// Each kind of option change alone enables OK. Each case starts a new dialog filled with known
// options, so the change is a real difference from them.
TEST(SettingsDialog, EveryOptionChangeEnablesOk)
{
    const std::vector<std::pair<const char*, std::function<void(frmSettings&)>>> changes{
        {"browser choice", [](frmSettings& open) { open.cmbBrowser()->setCurrentIndex(1); }},
        {"follow links", [](frmSettings& open) { open.chkGotoLink()->click(); }},
        {"automatic refresh", [](frmSettings& open) { open.chkAutoRefresh()->click(); }},
        {"refresh text", [](frmSettings& open) { typeText(open.txtAutoRefresh(), "5"); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        frmSettings dialog;
        fillOptions(dialog, 0, false, 10);
        model::LocationCollection locations;
        const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
            ASSERT_FALSE(open.cmdOK()->isEnabled());
            change(open);
            EXPECT_TRUE(open.cmdOK()->isEnabled());
            open.cmdOK()->click();
        });
        EXPECT_TRUE(confirmed);
    }
}

// The box starts unchecked, so its text box starts disabled; each click toggles both together,
// even while the dialog is not shown.
TEST(SettingsDialog, AutomaticRefreshBoxEnablesItsTextBox)
{
    frmSettings dialog;
    EXPECT_FALSE(dialog.txtAutoRefresh()->isEnabled());
    dialog.chkAutoRefresh()->click();
    EXPECT_TRUE(dialog.txtAutoRefresh()->isEnabled());
    dialog.chkAutoRefresh()->click();
    EXPECT_FALSE(dialog.txtAutoRefresh()->isEnabled());
}

// The dialog must be shown for isVisible() to report the frames. Each tab index shows only its own
// options frame.
TEST(SettingsDialog, TabsShowTheirPages)
{
    frmSettings dialog;
    dialog.show();
    dialog.tabOptions()->setCurrentIndex(1);
    EXPECT_FALSE(dialog.fraOptions(0)->isVisible());
    EXPECT_TRUE(dialog.fraOptions(1)->isVisible());
    dialog.tabOptions()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.fraOptions(0)->isVisible());
    EXPECT_FALSE(dialog.fraOptions(1)->isVisible());
}

// The column widens to fit the widest row after a save. When that row is edited down to "x",
// narrower than the header, the column shrinks back to the header's width.
TEST(SettingsDialog, ListColumnIsAsWideAsItsWidestRowAfterEverySave)
{
    frmSettings dialog;
    model::LocationCollection locations;
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        QTreeWidget* list = open.lvwURLs();
        const int headerOnly = list->columnWidth(0);
        EXPECT_GE(headerOnly, list->header()->sectionSizeHint(0));
        const QString wide = QStringLiteral("http://a-rather-long-address.example/") + QString(80, u'w');
        saveNew(open, wide);
        EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(wide));
        editRow(open, 0, QStringLiteral("x"));
        EXPECT_EQ(list->columnWidth(0), headerOnly) << "shrinks again to the header";
    });
}
