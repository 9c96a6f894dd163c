// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform::desktop {

// The pointer shapes a window asks for, numbered as the stored pointer values are.
enum class PointerShape { Default = 0, Hourglass = 11, ArrowHourglass = 13 };

// Sets the mouse pointer shown over a window. Tests replace it with a
// recorder to see the shapes asked for and their order.
class MousePointer {
public:
    virtual ~MousePointer() = default;
    virtual void setPointer(QWidget* window, PointerShape shape) = 0;
};

// The window's own cursor.
MousePointer& systemMousePointer();

} // namespace platform::desktop
