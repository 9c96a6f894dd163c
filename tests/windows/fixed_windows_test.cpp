// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "support/CloseBoxChecks.h"
#include "windows/FrmOurFeeds.h"
#include "windows/frmSearch.h"
#include "windows/frmSettings.h"

#include <gtest/gtest.h>

using namespace windowstest;

// A window manager that ignores the Motif hints (openbox) chooses the
// title-bar buttons by the window type: each fixed window is declared a
// toolbar, which it neither minimises nor maximises.
TEST(FixedWindows, OfferOnlyTheCloseBox)
{
    RecordingBrowser browser;
    frmSettings settings;
    FrmOurFeeds suggested;
    frmSearch search(browser);
    for (QWidget* window : std::initializer_list<QWidget*>{&settings, &suggested, &search}) {
        testsupport::expectOnlyTheCloseBox(*window);
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << qPrintable(window->objectName());
    }
    EXPECT_EQ(settings.windowType(), Qt::Dialog);
}
