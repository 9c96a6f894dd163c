// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace platform::desktop {

// A window's outer rectangle (frame included) in twips, as placements are stored.
struct OuterTwips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const OuterTwips&) const = default;
};

// The stored form "Left,Top,Width,Height": exactly four numbers, or nothing
// (another count of parts, or a part that is not a number, not finite, or
// beyond any screen).
std::optional<OuterTwips> parsePlacement(const QString& text);
// Each number as its whole decimal text.
QString placementText(const OuterTwips& placement);
// Each number in single precision, as "100" or "100.5".
QString singlePlacementText(const OuterTwips& placement);

// The window's outer rectangle; a maximised, minimised or full-screen window
// gives the rectangle it had in its normal state.
OuterTwips outerTwips(const QWidget* window);
// The client area's height in twips.
double clientHeightTwips(const QWidget* window);
// Moves (and, if it must, shrinks) the window so that its outer rectangle
// lies on the screen showing most of it, or else the nearest one: a stored
// placement from another set of screens never leaves a window out of reach.
void keepOnScreen(QWidget* window);
// Moves and sizes the window so that its outer rectangle is `placement`.
// The frame is often not known before the window manager has framed the
// window, so the size is set again once the frame appears.
void setOuterTwips(QWidget* window, const OuterTwips& placement);

} // namespace platform::desktop
