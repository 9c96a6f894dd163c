// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace platform::desktop {

// What the environment says about the display the program starts on.
struct DisplayEnvironment {
    QByteArray chosenPlatform;  // QT_QPA_PLATFORM
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
};

// The news bar and the docked tree place themselves on the screen, which a
// Wayland client may not do: in a Wayland session the program asks for X11
// (XWayland), falling back to Wayland where there is no XWayland. Empty when
// Qt's own choice stands: no Wayland session, or the user chose a platform.
QByteArray platformToAsk(const DisplayEnvironment& environment);

// Reads the environment and asks for platformToAsk's answer, if any. Call it
// before the application is created.
void preferX11UnderWayland();

} // namespace platform::desktop
