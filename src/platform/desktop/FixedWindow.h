// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class QFont;
class QPixmap;

namespace platform::desktop {

// A window with a small title bar and a close box only (whatever the window
// manager, see leaveOnlyTheCloseBox), not resizable, whose client area is
// `width` × `height` twips.
void makeFixedToolWindow(QWidget* window, const QString& caption, int width, int height);
// Places the window's client area at `left`, `top` twips from the screen's corner.
void placeOnScreen(QWidget* window, int left, int top);
void centreOnScreen(QWidget* window);

// Controls placed in twips within `parent`, named as given so that they can be found.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                 TwipsBox box);
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture, TwipsBox box);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QFont& font, TwipsBox box);
void placeInTwips(QWidget* widget, TwipsBox box);

} // namespace platform::desktop
