// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/LocationEdit.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// before is the list the user began editing, after is the list they left, and current is the list
// as it stands now. The result keeps current's entries and spelling, drops what the user removed,
// and appends what they added unless a case-insensitive match is already there. An edited row
// counts as a removal plus an addition at the end.
TEST(LocationEdit, AppliesTheUsersChangesToTheListAsItStands)
{
    const struct {
        const char* name;
        QStringList before, after, current, expected;
    } cases[] = {
        {"nothing changed meanwhile: the user's list and order", {"a", "b", "c"}, {"c", "x", "a"},
         {"a", "b", "c"}, {"c", "x", "a"}},
        {"added meanwhile stays", {"a", "b"}, {"a", "b", "x"}, {"a", "b", "m"}, {"a", "b", "m", "x"}},
        {"removed by the user goes", {"a", "b"}, {"a"}, {"a", "b", "m"}, {"a", "m"}},
        {"removed meanwhile stays removed", {"a", "b"}, {"a", "b", "x"}, {"a"}, {"a", "x"}},
        {"letter case: the same location", {"http://A/"}, {"http://A/", "http://x/"}, {"http://a/", "m"},
         {"http://a/", "m", "http://x/"}},
        {"added by both, once", {"a"}, {"a", "x"}, {"a", "X"}, {"a", "X"}},
        {"an edited row: old out, new at the end", {"a", "b", "c"}, {"a", "B2", "c"}, {"a", "b", "c", "m"},
         {"a", "c", "m", "B2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((reader::LocationEdit{c.before, c.after}.appliedTo(c.current)), c.expected);
    }
}

} // namespace
