// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TimeBase.h"

#include <cmath>

namespace platform {

std::chrono::milliseconds TimeBase::duration(double seconds) const
{
    const double ms = seconds * msPerSecond;
    if (!(ms > 0.0))
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::llround(std::ceil(ms)));
}

} // namespace platform
