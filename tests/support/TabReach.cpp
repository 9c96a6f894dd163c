// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TabReach.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

// A widget counts when it is one of these Qt control kinds or its meta-object names the link label
// class; inherits() compares class names, so that class needs no include here.
bool madeToBeUsed(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QAbstractSpinBox*>(widget)
           || widget->inherits("platform::desktop::LinkLabel");
}

} // namespace

QList<QWidget*> keyboardControls(QWidget* window)
{
    QList<QWidget*> controls;
    // findChildren searches the whole tree, so the window() test drops widgets of separate windows
    // parented here; isVisibleTo keeps widgets that would show with the window even while it is
    // hidden.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled() && madeToBeUsed(widget))
            controls.append(widget);
    }
    return controls;
}

QSet<QWidget*> reachedByTab(QWidget* window)
{
    QSet<QWidget*> reached;
    const QList<QWidget*> controls = keyboardControls(window);
    if (controls.isEmpty())
        return reached;
    // The walk starts at the first control in findChildren order, with the reason a Tab press
    // would give.
    controls.first()->setFocus(Qt::TabFocusReason);
    // At most 2n+1 presses for n controls, e.g. 7 for 3, which ends the walk even when focus
    // cycles through only some of them; it also stops when the window has no focus widget.
    for (int step = 0; step <= 2 * controls.size() && window->focusWidget(); ++step) {
        QWidget* focused = window->focusWidget();
        reached.insert(focused);
        // The key goes to the focused widget, so Qt moves the focus as it would for a real Tab
        // press.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return reached;
}

void expectTabReachesEveryControl(QWidget* window)
{
    const QSet<QWidget*> reached = reachedByTab(window);
    // Each failure names the window, then the control's class and object name, so an unnamed
    // control is still told apart by its class.
    for (QWidget* control : keyboardControls(window)) {
        EXPECT_TRUE(reached.contains(control))
            << window->objectName().toStdString() << ": " << control->metaObject()->className() << " "
            << control->objectName().toStdString();
    }
}

} // namespace testsupport
