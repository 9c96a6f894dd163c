// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/KeyPress.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform::desktop {
namespace {

class KeyPressFilter : public QObject {
public:
    // The filter is a child of the widget, so it goes when the widget does and never has to be
    // removed.
    KeyPressFilter(QWidget* widget, int key, std::function<bool()> action)
        : QObject(widget), key_(key), action_(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    // Events that are not key presses pass on untouched; for a key press, returning true stops it
    // here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // The action runs only for the matching key, and the press goes on to the widget when the
        // action returns false.
        return isMyKey(*static_cast<QKeyEvent*>(event)) && action_();
    }

private:
    bool isMyKey(const QKeyEvent& press) const
    {
        // Shift is not one of these, so Shift with the key still counts as the key.
        constexpr Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (press.modifiers() & chords)
            return false;
        // Asking for Return also catches the keypad's Enter, but asking for Enter does not catch
        // Return.
        return press.key() == key_ || (key_ == Qt::Key_Return && press.key() == Qt::Key_Enter);
    }

    int key_;
    std::function<bool()> action_;
};

} // namespace

void onKeyPress(QWidget* widget, int key, std::function<bool()> action)
{
    // The widget owns the new filter as its child, so no pointer needs keeping.
    new KeyPressFilter(widget, key, std::move(action));
}

} // namespace platform::desktop
