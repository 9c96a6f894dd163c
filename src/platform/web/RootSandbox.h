// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

namespace platform::web {

// Chromium cannot sandbox a process running as root, and its pages refuse
// to start there with the sandbox asked for. So as root the engine runs
// without it; the page rules (script off in the news template, the content
// policy, the sanitised markup) are the program's own and stay. A choice the
// user made in QTWEBENGINE_DISABLE_SANDBOX stands either way.
bool sandboxMustBeOff(uid_t effectiveUser, bool userChose);

// Turns the sandbox off for this process when sandboxMustBeOff says so;
// true when it did. Call it before the application is created.
bool turnSandboxOffForRoot();

// The one line on standard error that tells the user so.
void reportSandboxOff();

} // namespace platform::web
