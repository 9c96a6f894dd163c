// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TimeBase.h"

#include <QString>

namespace platform {

// The number an interval text starts with: leading blanks are skipped, then
// an optional sign, digits and a decimal fraction are read. A text that does
// not start with a number counts as 0.
double leadingNumber(const QString& text);

// Waits the number of seconds `interval` starts with while the event loop
// keeps delivering timers, clicks and painting. Blocks in a nested event loop
// woken by a timer, so the wait costs no CPU; the timer runs on a monotonic
// clock, so a wait across midnight or a change of the system time still ends.
// A number of 0 or less returns at once without handling any event.
void pause(const QString& interval, const TimeBase& timeBase = TimeBase::real());

} // namespace platform
