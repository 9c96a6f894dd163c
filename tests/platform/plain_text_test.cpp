// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlainText.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using platform::displayText;
using platform::leadingText;
using platform::shortened;

namespace {

// 1 << 30 characters, far beyond any text here, so no case is ever cut.
constexpr qsizetype Unbounded = 1 << 30;

// Label, input markup, and the one line of text it must show as.
struct Shown {
    const char* name;
    QString markup;
    QString text;
};

// Reads the byte-escaped literals as UTF-8.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(DisplayText, ShowsWhatAPageWouldShowAsOneLineOfText)
{
    // A "<" followed by a blank, a digit, "</ " or ">", or a tag with no closing ">", stays as
    // text. References that are unknown, unfinished or too long stay as written, while numeric
    // ones are decoded even without ";". Each of the four impossible numbers yields one and the
    // same character. Blanks, tabs, newlines, no-break spaces and &#10; fold into single spaces,
    // with the ends trimmed.
    const Shown cases[] = {
        {"a real feed's title", "&#x0024;4300 3bd 1930ft<sup>2</sup>", "$4300 3bd 1930ft2"},
        {"inline tags vanish", "a <b>bold</b> <a href=\"x\">move</a>", "a bold move"},
        {"line-breaking tags part words", "one<br>two<p>three</p>four<li>five<BR/>six", "one two three four five six"},
        {"comments", "<!-- note -->Visible<!---->!<!-->?", "Visible!?"},
        {"comment never closed", "Shown<!-- the rest", "Shown"},
        {"declarations and instructions", "<!DOCTYPE html><?xml version=\"1.0\"?>Text", "Text"},
        {"quoted > inside a tag", "<a title=\"x>y\" alt='p>q'>link</a>", "link"},
        {"code is not text", "<script>alert('<b>')</script>Title<STYLE>p{}</sTyle >", "Title"},
        {"script never closed", "Title<script>x", "Title"},
        {"< that opens no tag", "a < b, c<3, d </ e, x<>y", "a < b, c<3, d </ e, x<>y"},
        {"tag that never ends", "unfinished <tag and more", "unfinished <tag and more"},
        {"quote that never closes", "<a title=\"x>y", "<a title=\"x>y"},
        {"decoded markup stays text", "&lt;b&gt;not bold&lt;/b&gt; &amp;lt;", "<b>not bold</b> &lt;"},
        {"the XML five", "&quot;&amp;&apos;&lt;&gt;", "\"&'<>"},
        {"named references", "&eacute;t&eacute; &Eacute;&yuml;&times;&hellip;&mdash;&euro;&trade;&pi;&sigmaf;",
         utf8("\xC3\xA9t\xC3\xA9 \xC3\x89\xC3\xBF\xC3\x97\xE2\x80\xA6\xE2\x80\x94\xE2\x82\xAC\xE2\x84\xA2"
              "\xCF\x80\xCF\x82")},
        {"unknown or unfinished references", "&unknown; &amp &AMP; & ; &#; &#x; &", "&unknown; &amp &AMP; & ; &#; &#x; &"},
        {"over-long name", "&" + QString(40, u'a') + ";", "&" + QString(40, u'a') + ";"},
        {"numeric references", "&#8217;s &#x2019; &#X2019;", utf8("\xE2\x80\x99s \xE2\x80\x99 \xE2\x80\x99")},
        {"numeric without ;", "&#36 and &#x24x", "$ and $x"},
        {"Windows-1252 numbers", "&#146;&#150;&#128;", utf8("\xE2\x80\x99\xE2\x80\x93\xE2\x82\xAC")},
        {"impossible numbers", "&#0;&#xD800;&#x110000;&#99999999999999999999;",
         utf8("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")},
        {"beyond the BMP", "&#128512; &#x1F600;", utf8("\xF0\x9F\x98\x80 \xF0\x9F\x98\x80")},
        {"white space folds", "  lots \t of\r\n\n space&nbsp;&nbsp;here&#10;  ", "lots of space here"},
        {"controls are blanks", QString("a") + QChar(0x01) + "b" + QChar(0x7F) + "c" + QChar(0x85) + "d&#1;e", "a b c d e"},
        {"nothing but markup", "<b> </b><br>&#32;", ""},
        {"empty", "", ""},
        {"lone surrogate", QString(QChar(0xD800)) + "x", utf8("\xEF\xBF\xBDx")},
    };
    // Unbounded, so only the rules for reading markup are checked here.
    for (const Shown& c : cases)
        EXPECT_EQ(displayText(c.markup, Unbounded), c.text) << c.name;
}

// A day's news holds each title once: a title that shows as written is
// shared, and anything that would change it still goes through the reading.
TEST(DisplayText, ATitleThatShowsAsWrittenIsSharedNotCopied)
{
    // Built at run time, so the string owns data that can be shared.
    const QString plain = utf8("Headline 7 of channel 3: 100% sure?");  // allocated, as a parsed title is
    // isSharedWith being true means the result is the input's own implicitly shared data, not a
    // copy.
    EXPECT_TRUE(displayText(plain, platform::FullTitleLength).isSharedWith(plain));
    const Shown nearlyPlain[] = {
        {"two blanks", "a  b", "a b"},
        {"blank at the start", " a", "a"},
        {"blank at the end", "a ", "a"},
        {"no-break space", QStringLiteral("a") + QChar(0xA0) + "b", "a b"},
        {"tab", "a\tb", "a b"},
        {"over the bound", QString(11, u'x'), QString(9, u'x') + utf8("\xE2\x80\xA6")},
    };
    // Each of these needs a change, so each goes through reading. With a bound of 10, eleven x
    // become nine x and the ellipsis.
    for (const Shown& c : nearlyPlain)
        EXPECT_EQ(displayText(c.markup, 10), c.text) << c.name;
}

TEST(DisplayText, CutsALongTextToTheBoundWithAnEllipsis)
{
    const QString smile = utf8("\xF0\x9F\x98\x80");
    const QString ellipsis = utf8("\xE2\x80\xA6");
    // The bound counts UTF-16 units and includes the ellipsis. "12345678 abc" would cut to
    // "12345678 ", whose blank is dropped. Eight x plus a two-unit pair would end mid-pair at 9,
    // so the pair goes. Seven x plus the pair is exactly 9 units.
    const Shown cases[] = {
        {"longer", QString(600, u'x'), QString(9, u'x') + ellipsis},
        {"exactly the bound", QString(10, u'x'), QString(10, u'x')},
        {"one over", QString(11, u'x'), QString(9, u'x') + ellipsis},
        {"markup after the bound does not count", QString(10, u'x') + "<b> </b> &#32; <!-- -->", QString(10, u'x')},
        {"references count as one", QStringLiteral("&amp;").repeated(12), QString(9, u'&') + ellipsis},
        {"blank at the cut goes", "12345678 abc", "12345678" + ellipsis},
        {"pair at the cut stays whole", QString(8, u'x') + smile + "yz", QString(8, u'x') + ellipsis},
        {"pair before the cut", QString(7, u'x') + smile + "yz", QString(7, u'x') + smile + ellipsis},
    };
    for (const Shown& c : cases) {
        const QString shown = displayText(c.markup, 10);
        EXPECT_EQ(shown, c.text) << c.name;
        // The result never exceeds the bound in any case.
        EXPECT_LE(shown.size(), 10) << c.name;
    }
    // The leading tag does not count, so the 600 w become ShownTitleLength - 1 w followed by the
    // ellipsis.
    EXPECT_EQ(displayText(QStringLiteral("<i>") + QString(600, u'w'), platform::ShownTitleLength),
              QString(platform::ShownTitleLength - 1, u'w') + ellipsis);
}

TEST(DisplayText, LeadingTextIsTheStartWithoutAnEllipsis)
{
    const QString smile = utf8("\xF0\x9F\x98\x80");
    // The first 25 characters end in a blank after "sleeping", which is dropped, leaving 24
    // characters.
    EXPECT_EQ(leadingText(u"<p>A seal was seen sleeping on the slipway.</p>", 25), "A seal was seen sleeping");
    EXPECT_EQ(leadingText(u"<p>Short &amp; sweet</p>", 25), "Short & sweet");
    // At a bound of 5 the pair would be split after four x, so it is left out and "xxxx" is
    // returned.
    EXPECT_EQ(leadingText(QString(4, u'x') + smile, 5), "xxxx");
    EXPECT_EQ(leadingText(u"", 25), "");
}

// Markup is counted as raw characters. With a bound of 8, seven characters plus the ellipsis
// remain, so the cut falls inside "</b>". In "abc      def", the seven characters kept end in
// blanks, which are dropped. A bound of 1 leaves only the ellipsis, and 0 leaves nothing.
TEST(Shortened, CutsPlainTextWithoutReadingIt)
{
    const QString ellipsis = utf8("\xE2\x80\xA6");
    EXPECT_EQ(shortened("a <b>c</b>", 20), "a <b>c</b>");
    EXPECT_EQ(shortened("a <b>c</b>   and more", 8), "a <b>c<" + ellipsis);
    EXPECT_EQ(shortened("abc      def", 8), "abc" + ellipsis);
    EXPECT_EQ(shortened("abc", 1), ellipsis);
    EXPECT_EQ(shortened("abc", 0), "");
}

} // namespace
