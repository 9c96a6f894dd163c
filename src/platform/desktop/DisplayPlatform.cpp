// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DisplayPlatform.h"

#include <QtGlobal>

namespace platform::desktop {

QByteArray platformToAsk(const DisplayEnvironment& environment)
{
    // A platform named in QT_QPA_PLATFORM wins, and nothing is asked.
    if (!environment.chosenPlatform.isEmpty())
        return {};
    const bool wayland = !environment.waylandDisplay.isEmpty()
                         || environment.sessionType == QByteArrayLiteral("wayland");
    // Qt tries the platforms of a semicolon list in order: X11 first, then Wayland. Outside
    // Wayland the result is empty.
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

void preferX11UnderWayland()
{
    const QByteArray platform = platformToAsk({qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                               qgetenv("XDG_SESSION_TYPE")});
    // The variable is written only when there is something to ask, so otherwise Qt's own choice
    // stands.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace platform::desktop
