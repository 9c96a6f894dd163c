// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/SettingsOptions.h"
#include "windows/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using windows::SettingsOptions;

// Each case pairs the held options with what the dialog shows. Browser modes 0 and 7 both show
// Built-in, and mode 1 shows External. Refresh minutes of 0 or -4 leave the box unchecked and the
// text empty. Minutes of 1 or 30 check the box and show the number. The combo holds two entries
// each time.
TEST(SettingsOptions, FilledAsTheReaderHoldsThem)
{
    const struct {
        SettingsOptions held;
        QString browser;
        bool linkBox;
        bool refreshBox;
        QString refreshText;
    } cases[] = {
        {{.browserMode = 0, .gotoLink = false, .refreshNewsMin = 0}, "Built-in", false, false, ""},
        {{.browserMode = 1, .gotoLink = true, .refreshNewsMin = 30}, "External", true, true, "30"},
        {{.browserMode = 1, .refreshNewsMin = 1}, "External", false, true, "1"},
        {{.browserMode = 7, .refreshNewsMin = -4}, "Built-in", false, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.refreshText.toStdString());
        frmSettings dialog;
        windows::fillOptions(dialog, test.held);
        EXPECT_EQ(dialog.cmbBrowser()->count(), 2);
        EXPECT_EQ(dialog.cmbBrowser()->currentText(), test.browser);
        EXPECT_EQ(dialog.chkGotoLink()->isChecked(), test.linkBox);
        EXPECT_EQ(dialog.chkAutoRefresh()->isChecked(), test.refreshBox);
        // The minutes field is enabled exactly when the refresh box is checked.
        EXPECT_EQ(dialog.txtAutoRefresh()->isEnabled(), test.refreshBox);
        EXPECT_EQ(dialog.txtAutoRefresh()->text(), test.refreshText);
    }
}

// How the text converts is RefreshMinutes' own table; here only what the
// refresh box does with it.
TEST(SettingsOptions, ReadBackWithTheRefreshTextConverted)
{
    // An unchecked box reads as no auto refresh and 0 minutes, even with "15" typed. A checked box
    // with "abc" keeps auto refresh on but reads 0 minutes.
    const struct {
        bool refreshBox;
        QString refreshText;
        bool autoRefresh;
        int minutes;
    } cases[] = {
        {true, "15", true, 15},
        {true, "abc", true, 0},
        {false, "15", false, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.refreshText.toStdString());
        frmSettings dialog;
        // Browser mode and link are set here so they can be checked unchanged next to the refresh
        // values.
        windows::fillOptions(dialog, {.browserMode = 1, .gotoLink = true});
        dialog.chkAutoRefresh()->setChecked(test.refreshBox);
        // setText is not held to the digit filter, so any text can be tried.
        dialog.txtAutoRefresh()->setText(test.refreshText);
        const SettingsOptions read = windows::readOptions(dialog);
        EXPECT_EQ(read.browserMode, 1);
        EXPECT_TRUE(read.gotoLink);
        EXPECT_EQ(read.autoRefresh, test.autoRefresh);
        EXPECT_EQ(read.refreshNewsMin, test.minutes);
    }
}
