// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/RefreshMinutes.h"

#include <gtest/gtest.h>

#include <limits>

// The table covers: text with no leading number, a negative sign or a leading point gives 0;
// blanks, even between digits, are passed over ("  1 5" gives 15); halves round to the even
// neighbour (2.5 gives 2, 3.5 gives 4); exponents count ("1.5e1" gives 15); and overflowing values
// clamp to the int maximum.
TEST(RefreshMinutes, TheLeadingNumberRoundedHalfToEven)
{
    const struct {
        const char* text;
        int minutes;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"15", 15},
        {"15 minutes", 15},
        {"  1 5", 15},
        {"2.5", 2},
        {"3.5", 4},
        {"0.5", 0},
        {"2.51", 3},
        {"7abc", 7},
        {"1e2", 100},
        {"1.5e1", 15},
        {"2e", 2},
        {".5", 0},
        {"-5", 0},
        {"+3", 3},
        {"1.2.3", 1},
        {"99999999999999999999", std::numeric_limits<int>::max()},
        {"1e400", std::numeric_limits<int>::max()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(windows::refreshMinutesFromText(QString::fromLatin1(test.text)), test.minutes);
    }
}
