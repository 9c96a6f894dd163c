// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FeedRepair.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// Blanks and byte-order marks before "<?xml" make libxml2 refuse the
// declaration; one leading mark is kept, since it tells the encoding.
void removeBlanksBeforeDeclaration(QByteArray& bytes)
{
    const std::string_view text = viewOf(bytes);
    size_t end = 0;
    bool hadBom = false;
    while (end < text.size()) {
        if (isBlank(text[end])) {
            ++end;
        } else if (text.substr(end, utf8Bom.size()) == utf8Bom) {
            hadBom = true;
            end += utf8Bom.size();
        } else {
            break;
        }
    }
    if (text.substr(end, 5) != "<?xml")
        return;
    const std::string_view kept = hadBom ? utf8Bom : std::string_view();
    if (end == kept.size())
        return;
    bytes.replace(qsizetype(0), static_cast<qsizetype>(end), kept.data(), static_cast<qsizetype>(kept.size()));
}

std::string_view declaredEncoding(std::string_view text)
{
    if (text.substr(utf8Bom.size() * (text.substr(0, 3) == utf8Bom), 5) != "<?xml")
        return {};
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const size_t name = declaration.find("encoding");
    if (name == std::string_view::npos)
        return {};
    const size_t open = declaration.find_first_of("\"'", name);
    if (open == std::string_view::npos)
        return {};
    const size_t close = declaration.find(declaration[open], open + 1);
    return declaration.substr(open + 1, close == std::string_view::npos ? 0 : close - open - 1);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != prefix[i])
            return false;
    }
    return true;
}

// Where every byte below 0x80 is the ASCII character it looks like, even
// inside a multi-byte character. Shift_JIS, GBK and Big5 are left out: their
// second bytes can be "]" and would end a CDATA section early here.
bool isAsciiCompatible(std::string_view text)
{
    if (text.empty() || text[0] == '\0' || text.substr(0, 2) == "\xFE\xFF" || text.substr(0, 2) == "\xFF\xFE")
        return false;
    const std::string_view encoding = declaredEncoding(text);
    if (encoding.empty())
        return true;
    static constexpr std::array<std::string_view, 12> families = {
        "utf-8", "utf8", "us-ascii", "ascii", "iso-8859", "iso8859", "latin", "windows-125", "cp125", "koi8", "euc-",
        "tis-620"};
    for (const std::string_view family : families) {
        if (startsWithNoCase(encoding, family))
            return true;
    }
    return false;
}

bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The length of the run of bytes from `from` that `accepts` takes.
template <typename Accepts>
size_t runLength(std::string_view text, size_t from, Accepts accepts)
{
    size_t end = from;
    while (end < text.size() && accepts(static_cast<unsigned char>(text[end])))
        ++end;
    return end - from;
}

// Whether the `&` at `at` begins "&name;", "&#digits;" or "&#xhex;".
bool beginsReference(std::string_view text, size_t at)
{
    size_t next = at + 1;
    size_t run = 0;
    if (text.substr(next, 2) == "#x") {
        next += 2;
        run = runLength(text, next, isHexDigit);
    } else if (text.substr(next, 1) == "#") {
        next += 1;
        run = runLength(text, next, isDigit);
    } else if (next < text.size() && isNameStart(static_cast<unsigned char>(text[next]))) {
        run = runLength(text, next, isNameChar);
    }
    return run > 0 && text.substr(next + run, 1) == ";";
}

constexpr bool isForbiddenControl(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The bytes the main pass stops at; "!" and "?" because they follow the "<"
// of a CDATA section, comment or processing instruction, and are far rarer.
constexpr std::array<bool, 256> mayNeedRepair = [] {
    std::array<bool, 256> stops{};
    for (int c = 0; c < 0x20; ++c)
        stops[c] = isForbiddenControl(static_cast<unsigned char>(c));
    stops['&'] = true;
    stops['!'] = true;
    stops['?'] = true;
    return stops;
}();

#ifdef __SSE2__
constexpr size_t blockSize = 16;
#else
constexpr size_t blockSize = sizeof(std::uint64_t);
#endif

// Copies the bytes into a new buffer only from the first mistake on, so a
// clean feed costs one read.
class Repair {
public:
    explicit Repair(std::string_view text) : text_(text) {}

    void run()
    {
        size_t at = 0;
        while (at < text_.size()) {
            at = skipPlainBlocks(at);
            const size_t wordEnd = std::min(at + blockSize, text_.size());
            while (at < wordEnd)
                at = look(at);
        }
    }

    bool changed() const { return copying_; }

    QByteArray result()
    {
        out_.append(text_.data() + flushed_, static_cast<qsizetype>(text_.size() - flushed_));
        return std::move(out_);
    }

private:
    // Inside CDATA sections, comments and processing instructions a bare
    // `&` is text; only control characters are dropped there.
    // The byte at `at`; where to look next.
    size_t look(size_t at)
    {
        const auto c = static_cast<unsigned char>(text_[at]);
        if (!mayNeedRepair[c])
            return at + 1;
        if (c == '!' || c == '?')
            return passLiteralSection(at);
        if (c != '&')
            replace(at, {});
        else if (!beginsReference(text_, at))
            replace(at, "&amp;");
        return at + 1;
    }

    // Sections open with "<!" or "<?"; `at` is on their second byte.
    size_t passLiteralSection(size_t at)
    {
        if (at == 0 || text_[at - 1] != '<')
            return at + 1;
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> sections = {
            {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}}};
        const size_t open = at - 1;
        for (const auto& [opening, close] : sections) {
            if (text_.substr(open, opening.size()) == opening)
                return passSection(open, open + opening.size(), close);
        }
        return at + 1;
    }

    // Past blocks holding no byte the pass stops at; `at` is then at the
    // start of a block to read byte by byte (the word test may flag a word
    // that holds none when a borrow runs on, never miss one that does).
    size_t skipPlainBlocks(size_t at) const
    {
#ifdef __SSE2__
        const __m128i lastControl = _mm_set1_epi8(0x1F);
        const __m128i ampersand = _mm_set1_epi8('&');
        const __m128i bang = _mm_set1_epi8('!');
        const __m128i question = _mm_set1_epi8('?');
        while (at + blockSize <= text_.size()) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_.data() + at));
            const __m128i stops = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(block, lastControl), block), _mm_cmpeq_epi8(block, ampersand)),
                _mm_or_si128(_mm_cmpeq_epi8(block, bang), _mm_cmpeq_epi8(block, question)));
            if (_mm_movemask_epi8(stops) != 0)
                return at;
            at += blockSize;
        }
#else
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        constexpr std::uint64_t highs = 0x8080808080808080ULL;
        const auto zeroBytes = [](std::uint64_t word) { return (word - ones) & ~word; };
        while (at + blockSize <= text_.size()) {
            std::uint64_t word;
            std::memcpy(&word, text_.data() + at, sizeof word);
            const std::uint64_t stops = ((word - ones * 0x20) & ~word) | zeroBytes(word ^ (ones * '&'))
                                        | zeroBytes(word ^ (ones * '!')) | zeroBytes(word ^ (ones * '?'));
            if (stops & highs)
                return at;
            at += blockSize;
        }
#endif
        return at;
    }

    size_t passSection(size_t at, size_t inside, std::string_view close)
    {
        const size_t found = text_.find(close, inside);
        const size_t end = found == std::string_view::npos ? text_.size() : found + close.size();
        for (size_t i = at; i < end; ++i) {
            if (isForbiddenControl(static_cast<unsigned char>(text_[i])))
                replace(i, {});
        }
        return end;
    }

    void replace(size_t at, std::string_view with)
    {
        if (!copying_) {
            const size_t room = text_.size() + text_.size() / 64 + 16;
            out_.reserve(static_cast<qsizetype>(room));
            copying_ = true;
        }
        out_.append(text_.data() + flushed_, static_cast<qsizetype>(at - flushed_));
        out_.append(with.data(), static_cast<qsizetype>(with.size()));
        flushed_ = at + 1;
    }

    std::string_view text_;
    QByteArray out_;
    size_t flushed_ = 0;
    bool copying_ = false;
};

} // namespace

void repairFeedMistakes(QByteArray& bytes)
{
    removeBlanksBeforeDeclaration(bytes);
    if (!isAsciiCompatible(viewOf(bytes)))
        return;
    Repair repair(viewOf(bytes));
    repair.run();
    if (repair.changed())
        bytes = repair.result();
}

} // namespace platform
