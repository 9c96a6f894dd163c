// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "newsbar/ExtractNews.h"
#include "newsbar/TickerSource.h"

#include <QByteArray>

namespace fuzzentry {
namespace {

// The mark is compared as raw bytes, so only a body that starts with exactly these bytes takes the
// branch that drops it.
const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF");

// decode() keeps every byte: either the UTF-8 text (less a leading byte
// order mark) or one character per byte.
bool decodedWhole(const QByteArray& body, const QString& text)
{
    // Re-encoding the decoded text as UTF-8 gives back the input exactly when the body was valid
    // UTF-8 with no leading mark.
    const QByteArray again = text.toUtf8();
    if (again == body)
        return true;
    // A body with a leading mark decodes without it, so the re-encoded text must equal the body
    // after the mark is removed.
    if (body.startsWith(utf8ByteOrderMark) && again == body.mid(utf8ByteOrderMark.size()))
        return true;
    // The last accepted reading is one character per byte. Any other decoding fails the check, for
    // example one that swaps a bad sequence for a replacement character.
    return text == QString::fromLatin1(body);
}

} // namespace

void tickerText(const std::uint8_t* data, std::size_t size)
{
    // fromRawData wraps the fuzzer's buffer without copying it, so body and everything read from
    // it must not outlive this call.
    const auto body = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                              static_cast<qsizetype>(size));
    const QString text = ticker::decode(body);
    expect(decodedWhole(body, text), "decoding a ticker keeps every byte");

    // The list starts with a non-empty story, so a well-formed result passes the last-story check
    // only if ExtractNews itself appends an empty story.
    TickerNews news{TickerStory{QStringLiteral("left over"), QStringLiteral("left over")}};
    const bool wellFormed = ExtractNews(text, news);
    expect(!news.isEmpty(), "the stories are never an empty list");
    if (wellFormed)
        expect(news.last() == TickerStory{}, "a well-formed ticker ends with one empty story");
    for (const TickerStory& story : news) {
        expect(!story.Headline.contains(u'\n') && !story.URL.contains(u'\n'),
               "a headline or link ends at its line feed");
        // The two fields are cut from the text, so together they cannot be longer than it. For
        // example, a 10-character text cannot give a 6-character headline with a 5-character link.
        expect(story.Headline.size() + story.URL.size() <= text.size(),
               "a story is cut from the text");
    }
}

} // namespace fuzzentry
