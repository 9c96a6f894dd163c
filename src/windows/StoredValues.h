// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Conversions between the reader's settings and their stored texts.
namespace storedvalues {

// The section of the settings store that holds the reader's options; a
// conversion error names it as its source.
inline const QString SettingsSection = QStringLiteral("Settings");

// A decimal integer, blanks around it allowed; nothing when the text is not
// a whole number or does not fit in 32 bits.
std::optional<std::int32_t> wholeNumber(const QString& text);
// "True" / "False" (any letter case), or a number (not 0 is True).
std::optional<bool> boolean(const QString& text);
QString booleanText(bool value);

} // namespace storedvalues
