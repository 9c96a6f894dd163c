// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/OpenWindows.h"

#include <QApplication>
#include <QEvent>

namespace platform::desktop {
namespace {

// Only top-level widgets count, and popups, tool tips and splash screens among them are left out,
// since closing all would not be meant for them.
bool isProgramWindow(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

} // namespace

OpenWindows::OpenWindows(QObject* parent) : QObject(parent)
{
    // A filter on the application sees the events of every object, so each window's Show reaches
    // it without the window knowing.
    qApp->installEventFilter(this);
}

OpenWindows::~OpenWindows()
{
    // The filter is removed in the destructor so the application never calls into a deleted
    // object.
    qApp->removeEventFilter(this);
}

QList<QWidget*> OpenWindows::windows() const
{
    QList<QWidget*> alive;
    // A QPointer goes null once its widget is deleted, so deleted windows drop out here.
    for (const QPointer<QWidget>& window : shown_) {
        if (window)
            alive.append(window.data());
    }
    return alive;
}

void OpenWindows::closeAll()
{
    const QList<QWidget*> open = windows();
    // Walking the list backwards closes the newest window first.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QPointer<QWidget> window = *it;  // an earlier close may have deleted it
        if (window)
            window->close();
    }
}

bool OpenWindows::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes each time a widget is shown, not only the first time.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Deleted windows are pruned on each Show, so the list does not grow with windows that are
        // gone.
        shown_.removeIf([](const QPointer<QWidget>& window) { return window.isNull(); });
        // A window shown again keeps its first place, so the order stays that of first showing.
        if (isProgramWindow(widget) && !shown_.contains(widget))
            shown_.append(widget);
    }
    // The filter only watches and never stops an event.
    return QObject::eventFilter(watched, event);
}

} // namespace platform::desktop
