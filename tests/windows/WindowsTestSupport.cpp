// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/frmSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace windowstest {

// Both events go through sendEvent, so the widget has handled the whole click before this returns.
// The release carries Qt::NoButton as the buttons still held, because none is held once the left
// one is let go. `pos` is in the widget's own coordinates, and the global point is derived from
// it.
void clickAt(QWidget* widget, const QPoint& pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void clickRow(QAbstractItemView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    // As a fatal gtest assertion inside a helper, a missing row ends only this helper, not the
    // calling test.
    ASSERT_TRUE(index.isValid()) << "no row " << row;
    // Scrolling first puts the row in sight, so that visualRect gives a rectangle inside the
    // viewport where the click lands.
    view->scrollTo(index);
    // Near the row's left end: a wide row's middle may lie beyond the view.
    const QRect rect = view->visualRect(index);
    // When the view is scrolled sideways, the row's left edge may be negative; clamping to 0 then
    // adding 4 keeps the click inside the viewport. For example, a left edge of -30 gives x = 4.
    clickAt(view->viewport(), QPoint(std::max(rect.left(), 0) + 4, rect.center().y()));
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // A key code of 0 with the character as the event's text, so the widget inserts the
        // character and treats it as no special key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void pressKey(QWidget* widget, int key)
{
    // No text is sent, only the key code, so this suits keys such as Qt::Key_Delete or
    // Qt::Key_Return.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

model::LocationCollection locationsOf(const QStringList& locations)
{
    model::LocationCollection collection;
    // Each location is passed as both arguments of add, which is the pairing textsOf checks for.
    for (const QString& location : locations)
        collection.add(location, location);
    return collection;
}

QStringList textsOf(const model::LocationCollection& locations)
{
    QStringList texts;
    for (int index = 0; index < locations.count(); ++index) {
        // EXPECT rather than ASSERT, so a mismatch is reported and the texts are still collected.
        EXPECT_EQ(locations.keyAt(index), locations.at(index)) << "each location is its own key";
        texts.append(locations.at(index));
    }
    return texts;
}

bool showSettingsWith(frmSettings& dialog, model::LocationCollection& locations,
                      const std::function<void(frmSettings&)>& whileOpen)
{
    // The timer is armed before ShowSettings runs and fires once the event loop turns with the
    // dialog shown. The dialog is its context object, so the timer is dropped if the dialog is
    // destroyed. `whileOpen` is captured by value, so the callback keeps its own copy.
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen(dialog);
        // The dialog is rejected only when it is still shown. A callback that pressed OK therefore
        // keeps its result, and one that did not still lets ShowSettings return.
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.ShowSettings(locations);
}

} // namespace windowstest
