// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlFragment.h"
#include "platform/HtmlSanitizer.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using platform::sanitizeFeedHtml;

// Base address for every case. Relative sources in the expected outputs resolve against it:
// "p.jpg" lands in the item's directory, and "/top" lands at the host root.
const QUrl kItemLink(QStringLiteral("http://news.example/feed/item.html"));

// Label, input markup, and the exact string sanitizeFeedHtml must return for it.
struct Case {
    const char* name;
    QString html;
    QString expected;
};

// gtest finds this PrintTo by argument lookup, so a failure names the case by its label.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SanitizedHtml : public ::testing::TestWithParam<Case> {};

TEST_P(SanitizedHtml, KeepsTheAllowedAndReadsBackTheSame)
{
    const Case& c = GetParam();
    // Each case runs twice. The first output must match the expectation, and sanitising that
    // output again must give it back unchanged, so sanitised text can be passed through again
    // without drifting.
    const QString once = sanitizeFeedHtml(c.html, kItemLink);
    EXPECT_EQ(once.toStdString(), c.expected.toStdString());
    EXPECT_EQ(sanitizeFeedHtml(once, kItemLink).toStdString(), once.toStdString())
        << "sanitising the output again changes it";
}

// Allowed elements pass through as written. Elements holding code, a separate document, a plug-in,
// a form, head metadata, foreign or inert markup are dropped together with their content, while
// unknown elements are unwrapped and keep their text. Cases are named by index because gtest names
// may hold only letters, digits and underscores, which the labels do not. In the media case,
// autoplay, the handler and the file source go, and the bare controls attribute is written back
// with an empty value.
INSTANTIATE_TEST_SUITE_P(
    Elements, SanitizedHtml,
    ::testing::Values(
        Case{"text formatting", "<p>Hello <b>bold</b> <i>it</i> <sup>2</sup> <code>x</code></p>",
             "<p>Hello <b>bold</b> <i>it</i> <sup>2</sup> <code>x</code></p>"},
        Case{"lists and headings", "<h2>H</h2><ul><li>a</li><li>b</li></ul><dl><dt>t</dt><dd>d</dd></dl>",
             "<h2>H</h2><ul><li>a</li><li>b</li></ul><dl><dt>t</dt><dd>d</dd></dl>"},
        Case{"table", "<table border=\"1\"><tr><th scope=\"col\">h</th><td colspan=\"2\">x</td></tr></table>",
             "<table border=\"1\"><tr><th scope=\"col\">h</th><td colspan=\"2\">x</td></tr></table>"},
        Case{"void elements lose their slash", "a<br/>b<hr>c", "a<br>b<hr>c"},
        Case{"figure", "<figure><img src=\"p.jpg\" alt=\"A\"><figcaption>cap</figcaption></figure>",
             "<figure><img src=\"http://news.example/feed/p.jpg\" alt=\"A\"><figcaption>cap</figcaption></figure>"},
        Case{"script", "<script>alert(1)</script>after", "after"},
        Case{"script text holding an end tag", "<script>document.write('</b>')</script>after", "after"},
        Case{"style", "<style>body { display: none }</style>text", "text"},
        Case{"frame with its own document", "<iframe srcdoc=\"<img src=http://x/p>\">fallback</iframe>ok", "ok"},
        Case{"plug-in", "<object data=\"x.swf\"><param name=\"a\" value=\"b\">fallback</object><embed src=\"y\">",
             ""},
        Case{"form and controls",
             "<form action=\"http://x/\"><input name=\"q\"><button>Go</button><select><option>o</option></select>"
             "<textarea>t</textarea></form>",
             ""},
        Case{"refresh and other head elements",
             "<meta http-equiv=\"refresh\" content=\"0;url=http://x/\"><link rel=\"stylesheet\" href=\"s.css\">"
             "<base href=\"http://x/\"><title>T</title>text",
             "text"},
        Case{"foreign markup", "<svg onload=\"x()\"><text>t</text></svg><math><mi>m</mi></math>u", "u"},
        Case{"inert markup", "<noscript><p>n</p></noscript><template><p>t</p></template>v", "v"},
        Case{"unknown elements keep their text", "<blink>on <custom-tag>and</custom-tag> on</blink>", "on and on"},
        Case{"document structure", "<html><head><title>x</title></head><body><p>y</p></body></html>", "<p>y</p>"},
        Case{"text after the body's end", "<p>a</p></body></html>tail", "<p>a</p><p>tail</p>"},
        Case{"a tag that would end its parent", "<p><span2><div>d</div></span2></p>", "<p>d</p>"},
        Case{"list item in a list item", "<ul><li>a<x><li>b</li></x></li></ul>", "<ul><li>ab</li></ul>"},
        Case{"picture sources need an address",
             "<picture><source srcset=\"s.webp\" type=\"image/webp\"><source srcset=\"javascript:x\">"
             "<img src=\"i.jpg\"></picture>",
             "<picture><source srcset=\"http://news.example/feed/s.webp\" type=\"image/webp\">"
             "<img src=\"http://news.example/feed/i.jpg\"></picture>"},
        Case{"media without autoplay",
             "<video controls autoplay poster=\"p.jpg\" onplay=\"x()\"><source src=\"file:///v.mp4\">t</video>"
             "<audio autoplay src=\"http://x/a.mp3\"></audio>",
             "<video controls=\"\" poster=\"http://news.example/feed/p.jpg\">t</video>"
             "<audio src=\"http://x/a.mp3\"></audio>"}),
    [](const auto& info) { return testing::PrintToString(info.index); });

// Style, class, id, handlers (in any letter case), data- and name attributes and link extras are
// dropped, while title, lang and dir are kept. In the repeated-href row the first, web address
// wins, so the later script address is never used. The last row shows that names are lower-cased
// and values are written in double quotes.
INSTANTIATE_TEST_SUITE_P(
    Attributes, SanitizedHtml,
    ::testing::Values(
        Case{"style, class, id and handlers",
             "<div style=\"position:fixed\" class=\"c\" id=\"i\" onclick=\"x()\" OnMouseOver=\"y()\">d</div>",
             "<div>d</div>"},
        Case{"link extras", "<a href=\"http://x/\" ping=\"http://t/\" target=\"_top\" formaction=\"f\">l</a>",
             "<a href=\"http://x/\">l</a>"},
        Case{"text attributes", "<h2 title=\"t\" lang=\"en\" dir=\"rtl\" data-x=\"1\" name=\"n\">H</h2>",
             "<h2 title=\"t\" lang=\"en\" dir=\"rtl\">H</h2>"},
        Case{"first of repeated attributes", "<a href=\"http://a/\" href=\"javascript:x()\">l</a>",
             "<a href=\"http://a/\">l</a>"},
        Case{"names in capitals", "<P CLASS=x TITLE=t>Y</P>", "<p title=\"t\">Y</p>"}),
    [](const auto& info) { return testing::PrintToString(info.index); });

// Script, data and file schemes cost the element its attribute, even when written in mixed case or
// split by blanks and control characters. A mail scheme is kept on a link but not on a picture.
// Spaces and markup characters are percent-encoded, and an empty or blank address removes the
// attribute. In srcset each candidate is checked alone: of the nine comma-separated entries, a 1x,
// c 800w, e and f survive, while the script address, d.jpg with its "2y" descriptor and the empty
// entry are dropped. When no candidate survives, srcset itself goes.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SanitizedHtml,
    ::testing::Values(
        Case{"script addresses", "<a href=\"javascript:alert(1)\">a</a><a href=\"JaVaScRiPt:x\">b</a>"
                                 "<a href=\"vbscript:x\">c</a>",
             "<a>a</a><a>b</a><a>c</a>"},
        Case{"script address split by blanks", "<a href=\" java&#x09;script:x\">a</a><a href=\"java\nscript:y\">b</a>",
             "<a>a</a><a>b</a>"},
        Case{"data and file addresses",
             "<a href=\"data:text/html,<script>x</script>\">a</a><img src=\"data:image/png;base64,AA\">"
             "<a href=\"file:///etc/passwd\">b</a>",
             "<a>a</a><img><a>b</a>"},
        Case{"mail links as written", "<a href=\"mailto:ed@news.example?subject=Hi\">m</a>",
             "<a href=\"mailto:ed@news.example?subject=Hi\">m</a>"},
        Case{"no mail address for a picture", "<img src=\"mailto:ed@news.example\" alt=\"m\">", "<img alt=\"m\">"},
        Case{"relative addresses resolved",
             "<a href=\"story.html\">1</a><a href=\"/top\">2</a><a href=\"../up/\">3</a><a href=\"#c\">4</a>"
             "<img src=\"//cdn.example/x.png\">",
             "<a href=\"http://news.example/feed/story.html\">1</a><a href=\"http://news.example/top\">2</a>"
             "<a href=\"http://news.example/up/\">3</a><a href=\"http://news.example/feed/item.html#c\">4</a>"
             "<img src=\"http://cdn.example/x.png\">"},
        Case{"blanks and markup characters encoded", "<a href=' http://x/a b?q=\"1\"&amp;r=<2> '>l</a>",
             "<a href=\"http://x/a%20b?q=%221%22&amp;r=%3C2%3E\">l</a>"},
        Case{"an empty address is none", "<a href=\"\">e</a><img src=\" \">", "<a>e</a><img>"},
        Case{"srcset candidates checked one by one",
             "<img srcset=\"a.jpg 1x, javascript:x 2x,https://c.example/b.jpg 800w, d.jpg 2y, e.jpg,, f.jpg\">",
             "<img srcset=\"http://news.example/feed/a.jpg 1x, https://c.example/b.jpg 800w, "
             "http://news.example/feed/e.jpg, http://news.example/feed/f.jpg\">"},
        Case{"srcset with nothing left", "<img srcset=\"data:x 1x\" alt=\"a\">", "<img alt=\"a\">"},
        Case{"srcset address ending in a comma once trimmed",
             QStringLiteral("<img srcset=\"a.jpg,\u0014 2x, b.jpg\">"),
             "<img srcset=\"http://news.example/feed/b.jpg\">"}),
    [](const auto& info) { return testing::PrintToString(info.index); });

// Entities are decoded to characters and then written back with &, <, > and " escaped, so
// "&amp;copy" stays "&amp;copy" instead of turning into a named character. The no-break space and
// other decoded characters stay literal. Because values are written in double quotes, the
// apostrophe in "it's" needs no escape. Control characters are removed from both text and
// attribute values, and a charset meta is dropped without changing how the text is read.
INSTANTIATE_TEST_SUITE_P(
    Escaping, SanitizedHtml,
    ::testing::Values(
        Case{"entities decoded and markup characters escaped",
             "a &amp; b &lt;c&gt; &quot;q&quot; &nbsp;x &eacute;&#233;&#x20AC;",
             QStringLiteral("a &amp; b &lt;c&gt; &quot;q&quot; \u00A0x \u00E9\u00E9\u20AC")},
        Case{"a bare less-than is text", "1 < 2 and 3 > 2 & so on", "1 &lt; 2 and 3 &gt; 2 &amp; so on"},
        Case{"markup inside an attribute stays text",
             "<img alt='\"><script>x()</script>' title=\"it's\">",
             "<img alt=\"&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\" title=\"it's\">"},
        Case{"ampersand in an address", "<a href=\"http://x/?a=1&amp;copy=2\">l</a>",
             "<a href=\"http://x/?a=1&amp;copy=2\">l</a>"},
        Case{"characters a page cannot hold", QStringLiteral("a\u0001b\u000Bc<b title=\"d\u0002e\">f</b>"),
             "abc<b title=\"de\">f</b>"},
        Case{"encoding declarations ignored", QStringLiteral("<meta charset=\"utf-16\">\u00E9t\u00E9"),
             QStringLiteral("\u00E9t\u00E9")}),
    [](const auto& info) { return testing::PrintToString(info.index); });

// Open paragraphs are closed at the next one, and stray end tags vanish. Every comment form goes,
// including an unclosed one that swallows the rest. A block element closes an open paragraph.
// Misnested inline elements are balanced, so "italic" ends up outside both. A tag cut off at the
// end is still closed.
INSTANTIATE_TEST_SUITE_P(
    OddMarkup, SanitizedHtml,
    ::testing::Values(
        Case{"unclosed paragraphs", "<p>one<p>two", "<p>one</p><p>two</p>"},
        Case{"stray end tags", "</div>text</p></b>", "text"},
        Case{"comments and conditional comments",
             "<!-- c --><p>x</p><!--[if IE]><script>x()</script><![endif]--><!-- unclosed <b>",
             "<p>x</p>"},
        Case{"block in a paragraph", "<p><div>block</div></p>", "<p></p><div>block</div>"},
        Case{"overlapping inline elements", "<b>bold <i>both</b> italic</i>", "<b>bold <i>both</i></b> italic"},
        Case{"content of a void element follows it", "<p>a<wbr>b<i>c</i></p>", "<p>a<wbr>b<i>c</i></p>"},
        Case{"a tag cut short at the end", "<p>x</p><a href=\"http://x/", "<p>x</p><a href=\"http://x/\"></a>"},
        Case{"processing instruction and doctype", "<?php echo 1 ?><!DOCTYPE html>t", "t"}),
    [](const auto& info) { return testing::PrintToString(info.index); });

TEST(SanitizedHtml, EmptyInEmptyOut)
{
    // Qt compares a null and an empty QString as equal, so these two checks do not tell them
    // apart; both inputs must give an empty result.
    EXPECT_EQ(sanitizeFeedHtml(QString(), kItemLink), QString());
    EXPECT_EQ(sanitizeFeedHtml(QStringLiteral(""), kItemLink), QString());
}

// A relative address is resolved only against a web base. With no base, or with a file base, the
// relative link loses its href and the absolute one is kept. With an https base, "story.html"
// replaces the base's last path segment "b".
TEST(SanitizedHtml, RelativeAddressesNeedAWebBase)
{
    const QString html = "<a href=\"story.html\">s</a><a href=\"http://x/\">x</a>";
    const QString expected = "<a>s</a><a href=\"http://x/\">x</a>";
    EXPECT_EQ(sanitizeFeedHtml(html, QUrl()), expected);
    EXPECT_EQ(sanitizeFeedHtml(html, QUrl("file:///home/me/feed.xml")), expected);
    EXPECT_EQ(sanitizeFeedHtml(html, QUrl("https://s.example/a/b")),
              "<a href=\"https://s.example/a/story.html\">s</a><a href=\"http://x/\">x</a>");
}

TEST(SanitizedHtml, DeepNestingIsWrittenWithoutRecursionAndBalanced)
{
    // Far deeper than the parser nests. The checks cover only the outward shape: the output starts
    // with nested b elements, every opened b is closed, and a second pass changes nothing.
    const int depth = 100000;
    const QString html = QStringLiteral("<b>").repeated(depth) + "x" + QStringLiteral("</b>").repeated(depth);
    const QString out = sanitizeFeedHtml(html, kItemLink);
    // The parser stops nesting at its own limit; what it read is kept whole.
    EXPECT_TRUE(out.startsWith("<b><b>"));
    // Equal counts show that the output closes every b it opens, even though the parser stopped
    // nesting before the input's depth.
    EXPECT_EQ(out.count("<b>"), out.count("</b>"));
    EXPECT_EQ(sanitizeFeedHtml(out, kItemLink), out);
}

// The test fills a tag with kMaxHtmlAttributes - 1 data- attributes, all of which are dropped, so
// the next attribute is the last one read. In the first call that is title, which is kept. In the
// second call lang takes that place, so title, one past the limit, is never read.
TEST(SanitizedHtml, OnlyTheFirstHundredAttributesOfATagAreRead)
{
    QString filler;
    for (int i = 0; i < platform::kMaxHtmlAttributes - 1; ++i)
        filler += QStringLiteral(" data-%1=\"v\"").arg(i);
    EXPECT_EQ(sanitizeFeedHtml("<p" + filler + " title=\"last read\">x</p>", kItemLink),
              "<p title=\"last read\">x</p>");
    EXPECT_EQ(sanitizeFeedHtml("<p" + filler + " lang=\"en\" title=\"one too many\">x</p>", kItemLink),
              "<p lang=\"en\">x</p>");
}

} // namespace
