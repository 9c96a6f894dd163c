// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform::desktop {

// The font is copied before the underline is set, so the caller's font stays as it was; pure blue
// takes the place of the text colour in the label's palette.
LinkLabel::LinkLabel(const QString& text, const QFont& font, QWidget* parent)
    : QLabel(text, parent)
{
    QFont underlined = font;
    underlined.setUnderline(true);
    setFont(underlined);
    setTextFormat(Qt::PlainText);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(blue);
    // TabFocus lets Tab reach the link while a mouse click gives it no focus.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left-button press arms the click, and any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release has to be a left one inside the label after an armed press: moving off before
    // letting go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // The flag is cleared before clicked is emitted, so a handler never finds it still armed.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Return, Enter and Space are taken here and click the link, while every other key goes on to
    // QLabel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// A label draws no focus of its own: without this the keyboard's place
// would not show.
void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The text is drawn first and the focus frame over it, and only while the label has focus.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    // initFrom takes the label's rectangle, palette and state, so the frame fits the label's whole
    // area.
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace platform::desktop
