// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

namespace platform {

// How long a "second" lasts and what time it is. The program runs on the real
// clock; tests shrink the second so that waits measured in minutes run in
// milliseconds, and fix the date and time shown to the user.
struct TimeBase {
    double msPerSecond = 1000.0;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // The duration of `seconds` on this time base, never negative.
    std::chrono::milliseconds duration(double seconds) const;

    static TimeBase real() { return {}; }
};

} // namespace platform
