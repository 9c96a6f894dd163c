// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/MousePointer.h"

#include <QWidget>

namespace platform::desktop {
namespace {

class WindowCursor final : public MousePointer {
public:
    // A null window asks for nothing and is ignored.
    void setPointer(QWidget* window, PointerShape shape) override
    {
        if (!window)
            return;
        switch (shape) {
        case PointerShape::Default:
            // Unsetting the cursor, rather than setting an arrow, brings back whatever cursor the
            // widget would have without one.
            window->unsetCursor();
            break;
        case PointerShape::Hourglass:
            // WaitCursor is the hourglass alone, while BusyCursor is the arrow with an hourglass,
            // for work that still lets the user click.
            window->setCursor(Qt::WaitCursor);
            break;
        case PointerShape::ArrowHourglass:
            window->setCursor(Qt::BusyCursor);
            break;
        }
    }
};

} // namespace

MousePointer& systemMousePointer()
{
    static WindowCursor cursor;
    return cursor;
}

} // namespace platform::desktop
