// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/MousePointer.h"
#include "platform/desktop/ScriptLauncher.h"

namespace platform::desktop {

// The desktop services a window uses, handed to it when it is created. The
// defaults are the real ones; tests pass their own doubles, which must outlive
// the window.
struct DesktopServices {
    BrowserOpener* browser = &systemBrowser();
    MessageBoxes* messages = &systemMessageBoxes();
    ScriptLauncher* scripts = &systemScriptLauncher();
    MousePointer* pointer = &systemMousePointer();
};

} // namespace platform::desktop
