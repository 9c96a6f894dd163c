// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlAttributeCap.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a label used as the test name, the input markup, and the exact output
// expected once it is capped at two attributes per tag.
struct CapCase {
    const char* name;
    QByteArray html;
    QByteArray expected;  // with at most two attributes a tag
};

// gtest finds this PrintTo through argument-dependent lookup, so a failing row is reported by its
// label instead of a dump of its fields.
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class AttributeCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(AttributeCap, LeavesOutWhatTheParserWouldReadAsLaterAttributes)
{
    const CapCase& c = GetParam();
    // The cap is 2 here. Tracing "bare names": a and b are kept while c and d are dropped, and the
    // blank before the dropped run stays, so "<p a b c d>x" becomes "<p a b >x".
    EXPECT_EQ(platform::withAttributesCapped(c.html, 2).toStdString(), c.expected.toStdString());
}

// The rows show that only text read as attributes is counted. Text in comments, end tags and
// script bodies is never touched. A quote opens a value only after an equals sign, and an unclosed
// value is dropped with everything after it.
INSTANTIATE_TEST_SUITE_P(
    Tags, AttributeCap,
    ::testing::Values(
        CapCase{"within the cap", "<p a b>x</p><q c=1 d='2'>", "<p a b>x</p><q c=1 d='2'>"},
        CapCase{"bare names", "<p a b c d>x", "<p a b >x"},
        CapCase{"self-closing", "<br a=1 b=2 c=\"3\"/>x", "<br a=1 b=2 />x"},
        CapCase{"an unquoted value takes a slash", "<br a=1/ b=2/ c=3/>x", "<br a=1/ b=2/ >x"},
        CapCase{"quoted values hold blanks and brackets", "<img a=\"x > y\" b='1 2' c d>t",
                "<img a=\"x > y\" b='1 2' >t"},
        CapCase{"attributes need no blank after a quote", "<i a=\"1\"b=\"2\"c=\"3\">", "<i a=\"1\"b=\"2\">"},
        CapCase{"bogus text is no attribute", "<i \"x\" =y a !! b>", "<i \"x\" =y a !! b>"},
        CapCase{"a quote opens a value only after an equals sign", "<i a \"b c d\">", "<i a \"b c >"},
        CapCase{"comments and end tags hold no tags", "<!-- <i a b c> --></i a b c>", "<!-- <i a b c> --></i a b c>"},
        CapCase{"script text holds no tags", "<script>if (a<b c d e) f()</script><i a b c>",
                "<script>if (a<b c d e) f()</script><i a b >"},
        CapCase{"an unclosed quote runs to the end", "<i a b c=\"d e f g", "<i a b "},
        CapCase{"a bare less-than starts no tag", "1 < 2 a b c d", "1 < 2 a b c d"}));

} // namespace
