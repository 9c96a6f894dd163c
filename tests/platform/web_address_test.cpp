// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WebAddress.h"

#include <gtest/gtest.h>

namespace {

const QUrl kBase(QStringLiteral("https://news.example/feed/"));

// One row of the table. An empty expected string means the function gives no address for that
// input.
struct AddressCase {
    const char* name;
    QString written;
    QString web;   // webAddress against kBase
    QString link;  // linkAddress against kBase
};

// GoogleTest calls PrintTo to name a case in its output, so a failing row shows its name instead
// of a dump of its fields.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class AddressRule : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressRule, GivesTheEncodedAddressOrNone)
{
    const AddressCase& c = GetParam();
    // Both sides are turned into std::string, so a mismatch prints readable text.
    EXPECT_EQ(platform::webAddress(c.written, kBase).toStdString(), c.web.toStdString());
    EXPECT_EQ(platform::linkAddress(c.written, kBase).toStdString(), c.link.toStdString());
}

// The two functions differ only on mail addresses. linkAddress accepts a mailto with an address,
// and webAddress accepts only addresses with a host. Neither accepts script, file or data
// addresses, a scheme without a host, or blank input.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressRule,
    ::testing::Values(
        AddressCase{"absolute", "http://a.example/x?y=1#z", "http://a.example/x?y=1#z", "http://a.example/x?y=1#z"},
        AddressCase{"scheme and host in capitals", "HTTPS://A.EXAMPLE/X", "https://a.example/X", "https://a.example/X"},
        AddressCase{"relative", "../b.html", "https://news.example/b.html", "https://news.example/b.html"},
        AddressCase{"host-relative", "//cdn.example/p.png", "https://cdn.example/p.png", "https://cdn.example/p.png"},
        AddressCase{"blanks around and line breaks inside", " \thttp://a.example/\n1 ", "http://a.example/1",
                    "http://a.example/1"},
        AddressCase{"international host", QStringLiteral("http://b\u00FCcher.example/"),
                    "http://xn--bcher-kva.example/", "http://xn--bcher-kva.example/"},
        AddressCase{"no host", "http:x", "", ""},
        AddressCase{"script", "javascript:alert(1)", "", ""},
        AddressCase{"file", "file:///etc/hostname", "", ""},
        AddressCase{"data", "data:text/html,x", "", ""},
        AddressCase{"mail", "mailto:ed@news.example", "", "mailto:ed@news.example"},
        AddressCase{"mail without an address", "mailto:", "", ""},
        AddressCase{"empty", "  ", "", ""}));

TEST(AddressRule, RelativeAddressesNeedAWebBase)
{
    // A relative address needs a base. With no base, or with a file base, there is nothing to
    // resolve it against, so the result is empty.
    EXPECT_EQ(platform::webAddress("a.html", QUrl()), QString());
    EXPECT_EQ(platform::webAddress("a.html", QUrl("file:///home/me/")), QString());
    // A host-relative address takes its scheme from the base. Here that would be ftp, which is
    // refused.
    EXPECT_EQ(platform::webAddress("//h.example/a", QUrl("ftp://x/")), QString());
    // An absolute web address needs no base at all.
    EXPECT_EQ(platform::webAddress("http://h.example/a", QUrl()), "http://h.example/a");
}

} // namespace
