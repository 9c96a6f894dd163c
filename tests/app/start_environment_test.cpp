// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DisplayPlatform.h"
#include "platform/web/RootSandbox.h"

#include <gtest/gtest.h>

namespace {

using platform::desktop::DisplayEnvironment;
using platform::desktop::platformToAsk;

TEST(RootSandbox, IsTurnedOffForRootOnlyWhenTheUserHasNotChosen)
{
    // The first argument is a uid, where 0 is root and 1000 stands for an ordinary user; the
    // second says whether the user has already chosen. Only (0, false) turns the sandbox off.
    EXPECT_TRUE(platform::web::sandboxMustBeOff(0, false));
    EXPECT_FALSE(platform::web::sandboxMustBeOff(0, true)) << "the user's choice stands";
    EXPECT_FALSE(platform::web::sandboxMustBeOff(1000, false)) << "an ordinary user keeps the sandbox";
    EXPECT_FALSE(platform::web::sandboxMustBeOff(1000, true));
}

struct PlatformCase {
    const char* what;
    DisplayEnvironment environment;
    // An empty expected value means no platform is asked for and Qt chooses by itself.
    QByteArray expected;
};

TEST(DisplayPlatform, AsksForX11InAWaylandSessionUnlessTheUserChose)
{
    // A Qt platform list tried from left to right: X11 first, with Wayland as the fallback.
    const QByteArray x11First = "xcb;wayland";
    // From the case names, the fields read as the user's platform, the Wayland display and the
    // session type; a user's platform always stops the override.
    const PlatformCase cases[] = {
        {"X11 session", {{}, {}, "x11"}, {}},
        {"no session at all", {}, {}},
        {"Wayland display", {{}, "wayland-0", {}}, x11First},
        {"Wayland session type", {{}, {}, "wayland"}, x11First},
        {"user's platform under Wayland", {"wayland", "wayland-0", "wayland"}, {}},
        {"user's offscreen under Wayland", {"offscreen", "wayland-0", {}}, {}},
    };
    for (const PlatformCase& c : cases)
        EXPECT_EQ(platformToAsk(c.environment), c.expected) << c.what;
}

} // namespace
