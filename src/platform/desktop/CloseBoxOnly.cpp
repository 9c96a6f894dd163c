// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/CloseBoxOnly.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform::desktop {
namespace {

void declareToolbar(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle())
        return;
    handle->setProperty(XcbWindowTypeProperty, XcbToolbarType);
    // The plugin reads the type when the flags change: change them and back.
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags & ~Qt::WindowTitleHint);
    handle->setFlags(flags);
}

// Qt makes a new native window (and a new QWindow, without the type) when a
// top level changes its surface kind, as the reader does when it shows its
// first page, and the windows it owns go along. Each new one is declared again.
class ToolbarKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange)
            declareToolbar(static_cast<QWidget*>(watched));
        return false;
    }
};

// Gives a top level its native window (and so its QWindow) now. winId()
// alone would also mark the window native, and marking a window native
// turns every widget of its owner native as well: once the owner composes a
// web page with OpenGL, those raster children are never drawn again (the
// reader's toolbar and status bar stay black, its news tree unseen).
void createNativeWindow(QWidget* window)
{
    const bool keptSiblings = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    window->winId();
    window->setAttribute(Qt::WA_NativeWindow, false);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, keptSiblings);
}

} // namespace

void leaveOnlyTheCloseBox(QWidget* window)
{
    createNativeWindow(window);
    declareToolbar(window);
    const QObjectList& children = window->children();
    const bool kept = std::any_of(children.begin(), children.end(),
                                  [](QObject* child) { return dynamic_cast<ToolbarKeeper*>(child); });
    if (!kept)
        window->installEventFilter(new ToolbarKeeper(window));
}

} // namespace platform::desktop
