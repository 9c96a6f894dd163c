// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform::desktop {

// The application's title: the title of its message boxes when no window caption fits.
inline QString applicationTitle() { return QStringLiteral("Headliner"); }

} // namespace platform::desktop
