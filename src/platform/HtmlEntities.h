// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

namespace platform {

// The character an HTML named reference stands for ("amp" for "&amp;"), or
// 0 when the name is not one we know. Names compare with letter case, as in
// HTML ("Eacute" and "eacute" differ). Known: the five of XML, every Latin-1
// name, and the typographic and symbol names feeds use in titles.
char32_t namedCharacter(QStringView name);

// The character a numeric reference "&#n;" shows as in a browser: the
// Windows-1252 reading of 128 to 159 (feeds written on Windows carry
// "&#146;" for a right quote), and U+FFFD for 0, a surrogate or anything
// beyond U+10FFFF.
char32_t numericCharacter(char32_t value);

} // namespace platform
