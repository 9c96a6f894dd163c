// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace platform::desktop {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// "MS Sans Serif" at the given size; where that face is not installed the
// font system picks its ordinary sans-serif face instead.
QFont msSansSerif(qreal pointSize, FontStyle style = {});
// "Tahoma", with the same stand-ins as msSansSerif where it is missing.
QFont tahoma(qreal pointSize = 8.25, FontStyle style = {});

} // namespace platform::desktop
