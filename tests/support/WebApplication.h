// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace testsupport {

// Readies the process for a QApplication that hosts the embedded browser:
// headless unless a platform is chosen, the browser's graphics context shared
// with the widgets, the page template's scheme declared. Call it before the
// application is created.
void prepareWebApplication();

} // namespace testsupport
