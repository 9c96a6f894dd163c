// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlAttributeCap.h"

#include <cstring>
#include <string_view>

namespace platform {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameStart(char c)
{
    return isLetter(c) || c == '_' || c == ':' || c == '.';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-';
}

// Reads lowerCase.size() bytes of text with no bound of its own, so each caller first makes sure
// that many remain. Only ASCII capitals are lowered, which is enough for the ASCII names it
// compares.
bool equalsIgnoringCase(const char* text, std::string_view lowerCase)
{
    for (std::size_t i = 0; i < lowerCase.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != lowerCase[i])
            return false;
    }
    return true;
}

// Keeps a reference to the input, so it must not outlive it. copiedUpTo_ is declared after begin_
// so that its initializer sees begin_ already set.
class TagScanner {
public:
    TagScanner(const QByteArray& html, int most)
        : html_(html), begin_(html.constData()), p_(begin_), end_(begin_ + html.size()), most_(most)
    {
    }

    QByteArray capped()
    {
        while (p_ < end_) {
            const char* open = static_cast<const char*>(std::memchr(p_, '<', end_ - p_));
            if (!open)
                break;
            // A '<' that none of the cases below fits is text, and the scan goes on from the byte
            // after it.
            p_ = open + 1;
            if (startsWith("!--"))
                skipPast("-->");
            else if (startsWith("/"))
                skipPast(">");
            else if (p_ < end_ && isLetter(*p_))
                startTag();
        }
        // With nothing cut, the input comes back as it is; otherwise the bytes after the last cut
        // are added.
        if (!cut_)
            return html_;
        kept_.append(copiedUpTo_, end_ - copiedUpTo_);
        return kept_;
    }

private:
    bool startsWith(std::string_view text) const
    {
        return std::size_t(end_ - p_) >= text.size() && std::memcmp(p_, text.data(), text.size()) == 0;
    }

    void skipPast(std::string_view text)
    {
        const std::string_view rest(p_, end_ - p_);
        const std::size_t at = rest.find(text);
        p_ = at == std::string_view::npos ? end_ : p_ + at + text.size();
    }

    void skipBlanks()
    {
        while (p_ < end_ && isBlank(*p_))
            ++p_;
    }

    // Reads *p_, so callers check p_ < end_ first.
    bool atTagEnd() const { return *p_ == '>' || (*p_ == '/' && p_ + 1 < end_ && p_[1] == '>'); }

    void startTag()
    {
        const char* name = p_;
        while (p_ < end_ && isNameChar(*p_))
            ++p_;
        const std::string_view rawTextEnd = rawTextEndFor(name, p_ - name);
        skipBlanks();
        int attributes = 0;
        const char* firstExtra = nullptr;
        while (p_ < end_ && !atTagEnd()) {
            if (isNameStart(*p_)) {
                // The attribute after the first `most` marks where the cut starts. The cut runs to
                // the tag end, takes any bogus text with it and keeps the `>` or `/>`. With most
                // 2, <a x=1 y=2 z=3 w> becomes <a x=1 y=2 >.
                if (++attributes == most_ + 1)
                    firstExtra = p_;
                attribute();
            } else {
                bogusText();
            }
            skipBlanks();
        }
        // A tag left unclosed ends at end_, so the cut then runs to the end of the input.
        if (firstExtra)
            leaveOut(firstExtra, p_);
        if (!rawTextEnd.empty())
            skipRawText(rawTextEnd);
    }

    // Script and style text is no markup: it runs to the element's end tag.
    static std::string_view rawTextEndFor(const char* name, std::ptrdiff_t length)
    {
        // The exact length keeps "scripts" from matching and bounds what equalsIgnoringCase reads.
        if (length == 6 && equalsIgnoringCase(name, "script"))
            return "</script";
        if (length == 5 && equalsIgnoringCase(name, "style"))
            return "</style";
        return {};
    }

    void skipRawText(std::string_view endTag)
    {
        while (p_ < end_) {
            const char* open = static_cast<const char*>(std::memchr(p_, '<', end_ - p_));
            // When fewer bytes are left than the end tag needs, all the rest is raw text.
            if (!open || std::size_t(end_ - open) < endTag.size()) {
                p_ = end_;
                return;
            }
            // p_ stays on the end tag's '<', so the outer loop reads it as an end tag and skips
            // past its '>'.
            p_ = open;
            if (equalsIgnoringCase(p_, endTag))
                return;
            ++p_;
        }
    }

    void attribute()
    {
        while (p_ < end_ && isNameChar(*p_))
            ++p_;
        skipBlanks();
        if (p_ >= end_ || *p_ != '=')
            return;
        ++p_;
        skipBlanks();
        // A quoted value runs to the same quote, so a `>` inside it does not end the tag. An
        // unclosed quote takes the rest of the input.
        if (p_ < end_ && (*p_ == '"' || *p_ == '\'')) {
            const char* close = static_cast<const char*>(std::memchr(p_ + 1, *p_, end_ - p_ - 1));
            p_ = close ? close + 1 : end_;
            return;
        }
        while (p_ < end_ && !isBlank(*p_) && *p_ != '>')
            ++p_;
    }

    // What cannot start an attribute is passed over up to the next blank.
    void bogusText()
    {
        while (p_ < end_ && !isBlank(*p_) && !atTagEnd())
            ++p_;
    }

    void leaveOut(const char* from, const char* to)
    {
        // The output never grows past the input, so one reservation covers every later append.
        if (!cut_)
            kept_.reserve(end_ - begin_);
        cut_ = true;
        kept_.append(copiedUpTo_, from - copiedUpTo_);
        copiedUpTo_ = to;
    }

    const QByteArray& html_;
    const char* begin_;
    const char* p_;
    const char* end_;
    int most_;
    bool cut_ = false;
    QByteArray kept_;
    const char* copiedUpTo_ = begin_;
};

} // namespace

QByteArray withAttributesCapped(const QByteArray& html, int most)
{
    return TagScanner(html, most).capped();
}

} // namespace platform
