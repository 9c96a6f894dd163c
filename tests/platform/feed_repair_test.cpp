// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FeedRepair.h"

#include <gtest/gtest.h>

using platform::repairFeedMistakes;

namespace {

// A literal with the NUL bytes in it kept.
template <size_t N>
QByteArray bytesOf(const char (&literal)[N])
{
    // N - 1 drops only the terminating NUL, whereas building from a plain const char* would stop
    // at the first embedded NUL.
    return QByteArray(literal, N - 1);
}

struct Repaired {
    const char* name;
    QByteArray before;
    QByteArray after;
};

// What the model tests cannot see from a loaded channel: where the repair
// must hold back, and that what it leaves is byte for byte what came.
TEST(FeedRepair, ForgivesOnlyTheEverydayMistakesAndLeavesTheRestAsItCame)
{
    // UTF-16 little-endian input holding a bare '&' and a control character; it is expected back
    // unchanged.
    const QByteArray utf16Bom = bytesOf("\xFF\xFE<\0?\0x\0m\0l\0 \0&\0\x01\0");
    // Blanks before a declaration go, and a byte-order mark stays first whether the blanks came
    // before or after it. Controls below 0x20 other than tab, LF and CR are dropped, while 0x7F
    // stays. An '&' that does not start a complete reference becomes '&amp;'. Inside CDATA,
    // comments and processing instructions the ampersands stay, though CDATA still loses its
    // control byte. ISO-8859-1 input is repaired, while Shift_JIS and ISO-2022-JP input is left
    // untouched.
    const Repaired cases[] = {
        {"a clean feed", "<?xml version='1.0'?><rss a='&lt;'>&amp;&#38;&#x26;&name.x-1;</rss>",
         "<?xml version='1.0'?><rss a='&lt;'>&amp;&#38;&#x26;&name.x-1;</rss>"},
        {"blanks before the declaration", " \r\n\t<?xml version='1.0'?><rss/>", "<?xml version='1.0'?><rss/>"},
        {"a mark and blanks keep the mark", "\xEF\xBB\xBF\n <?xml version='1.0'?><rss/>",
         "\xEF\xBB\xBF<?xml version='1.0'?><rss/>"},
        {"blanks before a mark", "\n\xEF\xBB\xBF<?xml version='1.0'?><rss/>", "\xEF\xBB\xBF<?xml version='1.0'?><rss/>"},
        {"blanks before a root without declaration are legal", "\n <rss/>", "\n <rss/>"},
        {"controls dropped, tab and line ends kept", bytesOf("<r>a\0\x01\t\n\r\x1F\x7F""b</r>"),
         "<r>a\t\n\r\x7F""b</r>"},
        {"bare ampersands escaped", "<r a='x&y'>? & &; &# &#; &#x; &#xG; &#1 &-a; &a b;</r>",
         "<r a='x&amp;y'>? &amp; &amp;; &amp;# &amp;#; &amp;#x; &amp;#xG; &amp;#1 &amp;-a; &amp;a b;</r>"},
        {"an ampersand at the very end", "<r>&", "<r>&amp;"},
        {"text sections keep their ampersands", "<r><![CDATA[a & b\x02]]>&<!-- c & d --><?pi e & f?></r>",
         "<r><![CDATA[a & b]]>&amp;<!-- c & d --><?pi e & f?></r>"},
        {"a section left open", "<r><![CDATA[a & b", "<r><![CDATA[a & b"},
        {"another single-byte encoding", "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9 & \x01</r>",
         "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9 &amp; </r>"},
        {"an encoding whose second bytes can be ASCII",
         "<?xml version='1.0' encoding='Shift_JIS'?><r>& \x01</r>",
         "<?xml version='1.0' encoding='Shift_JIS'?><r>& \x01</r>"},
        {"an escape-based encoding", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><r>\x1B$B</r>",
         "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><r>\x1B$B</r>"},
        {"UTF-16", utf16Bom, utf16Bom},
        {"nothing", "", ""},
    };
    for (const Repaired& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.before;
        // repairFeedMistakes edits the buffer in place, and each case starts from its own copy.
        repairFeedMistakes(bytes);
        EXPECT_EQ(bytes.toStdString(), c.after.toStdString());
    }
}

} // namespace
