// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/FixedWindow.h"

#include "platform/desktop/CloseBoxOnly.h"
#include "platform/desktop/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace platform::desktop {

// Tool together with CustomizeWindowHint keeps only the hints named here, so the title bar shows a
// title and a close button and nothing else.
void makeFixedToolWindow(QWidget* window, const QString& caption, int width, int height)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    // A fixed size is what keeps the window from being resized; 4500 × 3000 twips gives a client
    // area of 300 × 200 pixels.
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
    leaveOnlyTheCloseBox(window);
}

void placeOnScreen(QWidget* window, int left, int top)
{
    // The geometry is that of the client area, not of the frame, and the size is kept as it is;
    // left 1500 twips puts it 100 pixels from the screen's edge.
    window->setGeometry(QRect(QPoint(twipsToPixels(left), twipsToPixels(top)), window->size()));
}

void centreOnScreen(QWidget* window)
{
    // Without a primary screen the window stays where it was.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect placed(QPoint(0, 0), window->size());
    // The available geometry leaves out panels and task bars, so the window is centred in the
    // space that is left.
    placed.moveCenter(screen->availableGeometry().center());
    window->setGeometry(placed);
}

void placeInTwips(QWidget* widget, TwipsBox box)
{
    // Each edge is rounded on its own: a box at left 100 with width 100 starts at pixel 7 (6.67
    // rounded) and ends at 13 (13.33 rounded), so it is 6 pixels wide.
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                 TwipsBox box)
{
    auto* label = new QLabel(text, parent);
    // The object name is what findChild looks for, from the window or from tests.
    label->setObjectName(name);
    // Plain text, so that a "<" or "&" in the text shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Word wrap breaks a long text within the box's width, instead of cutting it off at the right
    // edge.
    label->setWordWrap(true);
    label->setFont(font);
    placeInTwips(label, box);
    return label;
}

QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, TwipsBox box)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Scaled contents stretch the picture to fill the box, whatever its own size.
    label->setScaledContents(true);
    label->setPixmap(picture);
    placeInTwips(label, box);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QFont& font, TwipsBox box)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(font);
    placeInTwips(button, box);
    return button;
}

} // namespace platform::desktop
