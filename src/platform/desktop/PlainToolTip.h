// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform::desktop {

// A tooltip that shows the characters of `text` as written (a run of blanks
// as one, a line feed as a line break). Qt reads a tooltip as rich
// text whenever it merely looks like markup ("<b>..." or "&lt;" near the
// start), so text from a file or a server could style itself or lose its
// "<...>"; escaped into a paragraph, it is always read as rich text and
// shows literally, and a long one wraps instead of running off the screen.
// Empty text gives no tooltip.
QString plainToolTip(const QString& text);

} // namespace platform::desktop
