// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tab reaches every control of the small windows beside the reader.

#include "platform/SettingsStore.h"
#include "support/DesktopDoubles.h"
#include "support/TabReach.h"
#include "windows/FrmOurFeeds.h"
#include "windows/frmMenu.h"
#include "windows/frmSearch.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Each window is shown before its controls are collected, and each must offer at least one
// keyboard control. The search window must offer exactly two. The news tree gets one node before
// the check so it is not empty.
TEST(TabReach, SuggestedFeedsFeedSearchAndTheNewsTree)
{
    QTemporaryDir folder;
    testsupport::RecordingBrowser browser;
    FrmOurFeeds suggested;
    frmSearch search(browser);
    // The tree's settings file lives in a temporary folder, which QTemporaryDir removes when the
    // test ends.
    frmMenu tree(platform::SettingsStore(folder.path() + "/settings.json"));
    tree.addNode("Channel", "1/");
    for (QWidget* window : QList<QWidget*>{&suggested, &search, &tree}) {
        window->show();
        ASSERT_GE(testsupport::keyboardControls(window).size(), 1) << window->objectName().toStdString();
        testsupport::expectTabReachesEveryControl(window);
    }
    EXPECT_EQ(testsupport::keyboardControls(&search).size(), 2) << "the phrase box and the button";
}

} // namespace
