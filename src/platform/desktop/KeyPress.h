// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace platform::desktop {

// Calls `action` when `key` is pressed in `widget` without Ctrl, Alt or
// Meta; Return stands for the keypad's Enter as well. When the action
// returns true the key press ends there: neither the widget nor its window
// (a dialog's default button) sees it.
void onKeyPress(QWidget* widget, int key, std::function<bool()> action);

} // namespace platform::desktop
