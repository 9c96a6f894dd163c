// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace windows {

// The refresh interval in whole minutes from the text of the settings
// dialog's refresh box: the number the text begins with (blanks anywhere are
// skipped, a decimal part and an exponent are read), rounded half to even.
// Text that begins with no number gives 0. The result never falls below 0
// (a negative interval would fall due at every tick) and is held to the
// 32-bit range.
int refreshMinutesFromText(const QString& text);

} // namespace windows
