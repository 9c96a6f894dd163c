// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/RefreshMinutes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace windows {
namespace {

// Only these four count as blanks; any other space character, such as a non-breaking one, ends the
// number like any other stray character.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The leading number of the text with every blank taken out, as plain ASCII
// that strtod reads: [sign] digits [. digits] [e [sign] digits].
std::string leadingNumber(const QString& text)
{
    enum class Stage { Sign, Whole, Fraction, ExponentSign, Exponent };
    std::string number;
    Stage stage = Stage::Sign;
    bool hasDigits = false;
    for (const QChar c : text) {
        if (isBlank(c))
            continue;
        // Only digits, signs and '.' reach the append below, so the Latin-1 byte is always their
        // plain ASCII.
        const char ascii = c.toLatin1();
        if (isDigit(c)) {
            hasDigits = true;
            if (stage == Stage::Sign)
                stage = Stage::Whole;
            else if (stage == Stage::ExponentSign)
                stage = Stage::Exponent;
        } else if ((c == u'-' || c == u'+') && (stage == Stage::Sign || stage == Stage::ExponentSign)) {
            // A sign moves straight on to the digits it belongs to, so a second sign ends the
            // number: "--5" gives "-", which has no digits and so yields 0.
            stage = stage == Stage::Sign ? Stage::Whole : Stage::Exponent;
        } else if (c == u'.' && (stage == Stage::Sign || stage == Stage::Whole)) {
            stage = Stage::Fraction;
        } else if (QStringLiteral("eEdD").contains(c) && hasDigits
                   && (stage == Stage::Whole || stage == Stage::Fraction)) {
            stage = Stage::ExponentSign;
            number += 'e';
            continue;
        } else {
            break;
        }
        number += ascii;
    }
    return hasDigits ? number : std::string();
}

// Example: 2.5 rounds to 2, 3.5 to 4 (3 is odd), 12.7 to 13.
double roundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1;
    return below;
}

} // namespace

int refreshMinutesFromText(const QString& text)
{
    // Example: " 1 2.5x" becomes "12.5", which rounds to 12.
    const std::string number = leadingNumber(text);
    if (number.empty())
        return 0;
    // An exponent without digits ("2e") reads as the number before it.
    const double value = std::strtod(number.c_str(), nullptr);
    if (!(value > 0))
        return 0;
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    // This also catches an overflowing exponent: "1e400" reads as infinity and so gives the 32-bit
    // maximum.
    if (value >= largest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(roundHalfToEven(value));
}

} // namespace windows
