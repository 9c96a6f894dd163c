// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace testsupport {

// The X11 window type `window` asks the platform plugin for ahead of the one
// its flags give; 0 when it asks for none or has no native window.
int xcbWindowTypeHint(const QWidget& window);

// Expects a title bar with a close box and nothing else, from window managers
// that read the Motif hints (the flags) and from those that go by the window
// type alone (declared a toolbar), with the native window's flags in step.
void expectOnlyTheCloseBox(const QWidget& window);

} // namespace testsupport
