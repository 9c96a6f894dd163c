// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/CloseBoxChecks.h"

#include "platform/desktop/CloseBoxOnly.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace testsupport {

// Reads the type from the native window's property; a widget whose native window has not been
// created yet gives 0.
int xcbWindowTypeHint(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->property(platform::desktop::XcbWindowTypeProperty).toInt() : 0;
}

void expectOnlyTheCloseBox(const QWidget& window)
{
    const QByteArray name = window.objectName().toUtf8();
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint) << name.constData();
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        << name.constData();
    // A fatal check, because the lines below dereference the native window.
    ASSERT_NE(window.windowHandle(), nullptr) << name.constData();
    EXPECT_EQ(xcbWindowTypeHint(window), platform::desktop::XcbToolbarType) << name.constData();
    // The native window must carry the same flags as the widget.
    EXPECT_EQ(window.windowHandle()->flags(), window.windowFlags()) << name.constData();
}

} // namespace testsupport
