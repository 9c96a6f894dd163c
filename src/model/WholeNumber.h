// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

namespace model {

// Converts a part of an item path to a 32-bit integer. Blanks around the
// number and a sign are allowed. Throws NewsError with `source`: type
// mismatch when the text is not a whole number, overflow when it does not
// fit in 32 bits.
std::int32_t toWholeNumber(const QString& text, const QString& source);

} // namespace model
