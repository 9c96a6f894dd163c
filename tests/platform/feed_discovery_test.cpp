// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FeedDiscovery.h"
#include "platform/PageRecognition.h"

#include <gtest/gtest.h>

namespace {

// Relative addresses resolve against this page, so 'feed.xml' lands under /posts/ while
// '/atom.xml' goes to the host's root.
const QUrl kPage(QStringLiteral("https://blog.example/posts/today.html"));

struct DiscoveryCase {
    const char* name;
    QByteArray html;
    QStringList feeds;
};

// Lets gtest show a failing case by its name instead of dumping its raw fields.
void PrintTo(const DiscoveryCase& c, std::ostream* out) { *out << c.name; }

class FeedDiscovery : public ::testing::TestWithParam<DiscoveryCase> {};

TEST_P(FeedDiscovery, FindsTheFeedsThePageNames)
{
    const DiscoveryCase& c = GetParam();
    // Both lists are joined with '|' and compared as std::string, so order counts and a mismatch
    // prints both lists in full.
    EXPECT_EQ(platform::feedAddressesOfPage(c.html, kPage).join(u'|').toStdString(),
              c.feeds.join(u'|').toStdString());
}

QByteArray inHead(const QByteArray& head)
{
    // Wraps the given markup in a full page, after a title inside head and before a body with
    // text.
    return "<!DOCTYPE html><html><head><title>Blog</title>" + head + "</head><body><p>Hi</p></body></html>";
}

// The cases pin down several rules. Rel is matched as a whole token among others, without regard
// to case. Only the three feed types count, and a type parameter is ignored. A base element,
// itself resolved against the page, changes where relative addresses go. Non-web schemes and links
// without href are dropped. '/r.xml' and the absolute atom link resolve to the same address and
// appear once. Links after body has begun are not taken.
INSTANTIATE_TEST_SUITE_P(
    Pages, FeedDiscovery,
    ::testing::Values(
        DiscoveryCase{"each feed type, in document order",
                      inHead("<link rel=alternate type=application/atom+xml href=/atom.xml>"
                             "<link rel=alternate type=application/rss+xml href=/rss.xml>"
                             "<link rel=alternate type=application/rdf+xml href=/index.rdf>"),
                      {"https://blog.example/atom.xml", "https://blog.example/rss.xml",
                       "https://blog.example/index.rdf"}},
        DiscoveryCase{"rel among other tokens and in capitals, type with a parameter",
                      inHead("<LINK REL=\"Feed  ALTERNATE\" TYPE=\"Application/RSS+XML; charset=utf-8\" "
                             "HREF=\"feed.xml\">"),
                      {"https://blog.example/posts/feed.xml"}},
        DiscoveryCase{"not alternate, other types and a rel that only contains the word",
                      inHead("<link rel=stylesheet type=text/css href=/s.css>"
                             "<link rel=alternate type=text/html href=/fr/>"
                             "<link rel=alternate hreflang=de href=/de/>"
                             "<link rel=alternates type=application/rss+xml href=/no.xml>"
                             "<link rel=alternate type=application/json href=/feed.json>"),
                      {}},
        DiscoveryCase{"a base address for relative ones",
                      inHead("<base href=\"https://static.example/feeds/\">"
                             "<link rel=alternate type=application/rss+xml href=main.xml>"),
                      {"https://static.example/feeds/main.xml"}},
        DiscoveryCase{"a relative base is itself resolved against the page",
                      inHead("<base href=\"/b/\"><link rel=alternate type=application/rss+xml href=x.xml>"),
                      {"https://blog.example/b/x.xml"}},
        DiscoveryCase{"non-web addresses dropped, duplicates once",
                      inHead("<link rel=alternate type=application/rss+xml href=\"javascript:alert(1)\">"
                             "<link rel=alternate type=application/rss+xml href=\"file:///etc/passwd\">"
                             "<link rel=alternate type=application/rss+xml href=\"ftp://f.example/r\">"
                             "<link rel=alternate type=application/rss+xml>"
                             "<link rel=alternate type=application/rss+xml href=\"/r.xml\">"
                             "<link rel=alternate type=application/atom+xml href=\"https://blog.example/r.xml\">"),
                      {"https://blog.example/r.xml"}},
        DiscoveryCase{"links in the body are not the page's own",
                      "<html><head><title>t</title></head><body>"
                      "<link rel=alternate type=application/rss+xml href=/body.xml></body></html>",
                      {}},
        DiscoveryCase{"head left implicit",
                      "<link rel=alternate type=application/rss+xml href=/implied.xml><p>text</p>",
                      {"https://blog.example/implied.xml"}},
        DiscoveryCase{"nothing", "", {}},
        DiscoveryCase{"no markup at all", "just words", {}}));

// One input and the root name expected from it; an empty name means none is found.
struct RootCase {
    const char* name;
    QByteArray bytes;
    QString root;
};

void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class RootElement : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootElement, IsReadPastTheProlog)
{
    // Compared as std::string so that a failure prints both names readably.
    EXPECT_EQ(platform::rootElementName(GetParam().bytes).toStdString(), GetParam().root.toStdString());
}

// The root is found after a UTF-8 byte-order mark, the XML declaration, comments even when they
// hold '<b>', processing instructions, and a doctype whose quoted entity value holds '>'. A prefix
// is kept. Text before the first element, a comment that never ends, or empty input all give an
// empty name.
INSTANTIATE_TEST_SUITE_P(
    Documents, RootElement,
    ::testing::Values(
        RootCase{"html page", "<!DOCTYPE html>\n<html lang=en><head>", "html"},
        RootCase{"byte-order mark, declaration, comment, instruction",
                 "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <b> c -->\n<?xml-stylesheet href=\"s\"?><rss version=\"2.0\">",
                 "rss"},
        RootCase{"declaration with an internal subset holding '>'",
                 "<!DOCTYPE rss [<!ENTITY gt2 \">\">]><rss/>", "rss"},
        RootCase{"prefixed root", "<rdf:RDF xmlns:rdf=\"x\">", "rdf:RDF"},
        RootCase{"text before any element", "hello <html>", ""},
        RootCase{"comment never closed", "<!-- <rss>", ""},
        RootCase{"empty", "", ""}));

TEST(HtmlContentType, IsKnownWhateverItsParameters)
{
    EXPECT_TRUE(platform::isHtmlContentType(QStringLiteral("text/html")));
    // Surrounding blanks, mixed case and a parameter after ';' are all tolerated.
    EXPECT_TRUE(platform::isHtmlContentType(QStringLiteral(" Text/HTML ; charset=UTF-8")));
    EXPECT_FALSE(platform::isHtmlContentType(QStringLiteral("application/xhtml+xml")));
    // The type is compared whole, so a longer name starting with text/html is refused; a null
    // string is refused as well.
    EXPECT_FALSE(platform::isHtmlContentType(QStringLiteral("text/htmlx")));
    EXPECT_FALSE(platform::isHtmlContentType(QString()));
}

} // namespace
