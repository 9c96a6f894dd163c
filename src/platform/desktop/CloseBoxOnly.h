// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform::desktop {

// The X11 window type that the platform plugin is asked to put first, before
// the type it derives from the window flags. Its values are the plugin's.
inline constexpr const char* XcbWindowTypeProperty = "_q_xcb_wm_window_type";
inline constexpr int XcbToolbarType = 0x08;

// Makes sure a fixed window (a tool window, a fixed dialog) gets a close box
// and nothing else from any window manager. The window flags already ask for
// that through the Motif hints, but some window managers (openbox among them)
// go by the window type alone when they choose the title-bar buttons and give
// a utility window or a dialog minimise and maximise. A minimised tool window
// has no taskbar entry to come back from, so the window is also declared a
// toolbar, which such window managers neither minimise nor maximise; the
// others read the Motif hints. Call it after the window's flags are final:
// it creates the native window. The declaration holds for the native windows
// Qt makes anew for the widget later on. It does not fix the window's size.
void leaveOnlyTheCloseBox(QWidget* window);

} // namespace platform::desktop
