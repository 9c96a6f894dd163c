#include "WindowsTestSupport.h"

#include "platform/desktop/CloseBoxOnly.h"
#include "windows/FrmOurFeeds.h"
#include "windows/frmSearch.h"
#include "windows/frmSettings.h"

#include <QWindow>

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
        const char* name = qPrintable(window->objectName());
        EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint) << name;
        EXPECT_FALSE(window->windowFlags()
                     & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << name;
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name;
        ASSERT_NE(window->windowHandle(), nullptr) << name;
        EXPECT_EQ(window->windowHandle()->property(platform::desktop::XcbWindowTypeProperty).toInt(),
                  platform::desktop::XcbToolbarType)
            << name;
        EXPECT_EQ(window->windowHandle()->flags(), window->windowFlags()) << name;
    }
    EXPECT_EQ(settings.windowType(), Qt::Dialog);
}
