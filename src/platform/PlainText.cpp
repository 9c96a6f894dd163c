// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlainText.h"

#include "platform/HtmlEntities.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr char16_t Ellipsis = 0x2026;
constexpr char32_t Replacement = 0xFFFD;
// Longer names match nothing we know; reading stops there, so a run of
// letters after an "&" or a "<" costs no more than this.
constexpr qsizetype LongestReferenceName = 32;
constexpr std::size_t LongestTagName = 10;

// Elements after or before which the words on either side do not run together.
constexpr std::string_view LineBreakingElements[]{
    "address", "article", "blockquote", "br",     "caption", "dd",     "div", "dl",  "dt",
    "figcaption", "figure", "footer",   "h1",     "h2",      "h3",     "h4",  "h5",  "h6",
    "header",  "hr",      "li",         "ol",     "p",       "pre",    "section", "table", "td",
    "th",      "tr",      "ul"};

bool breaksTheLine(std::string_view element)
{
    return std::find(std::begin(LineBreakingElements), std::end(LineBreakingElements), element)
        != std::end(LineBreakingElements);
}

// Elements whose content is code, never text.
bool holdsCode(std::string_view element)
{
    return element == "script" || element == "style";
}

bool isBlank(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || QChar::isSpace(c);
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// `at`, or one less where cutting at `at` would part a surrogate pair.
qsizetype cutPoint(const QString& text, qsizetype at)
{
    if (at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate())
        return at - 1;
    return at;
}

void dropTrailingBlanks(QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
}

// The text being shown: one blank between words, none at either end.
class ShownText {
public:
    ShownText(qsizetype enough, qsizetype capacity) : enough_(enough) { text_.reserve(capacity); }

    void blank() { blankDue_ = blankDue_ || !text_.isEmpty(); }

    void append(char32_t c)
    {
        if (isBlank(c)) {
            blank();
            return;
        }
        if (blankDue_) {
            text_.append(QLatin1Char(' '));
            blankDue_ = false;
        }
        if (QChar::requiresSurrogates(c)) {
            text_.append(QChar(QChar::highSurrogate(c)));
            text_.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text_.append(QChar(char16_t(c)));
        }
    }

    // More than `enough` characters: whatever follows is cut off anyway.
    bool isEnough() const { return text_.size() > enough_; }
    QString take() { return std::move(text_); }

private:
    QString text_;
    qsizetype enough_;
    bool blankDue_ = false;
};

// One pass over the markup, each character looked at a bounded number of
// times: a tag that never ends is found out once, and from then on no "<"
// is taken for markup (none can end either).
class MarkupReader {
public:
    MarkupReader(QStringView markup, ShownText& shown) : in_(markup), shown_(shown) {}

    void read()
    {
        while (at_ < in_.size() && !shown_.isEnough()) {
            const QChar c = in_[at_];
            if (c.unicode() <= u' ')
                skipAsciiBlanks();
            else if (c == u'<' && tagsMayEnd_ && opensMarkup())
                skipMarkup();
            else if (c == u'&')
                readReference();
            else
                readCharacter();
        }
    }

private:
    QChar peek(qsizetype ahead) const { return at_ + ahead < in_.size() ? in_[at_ + ahead] : QChar(); }

    // A run of blanks and control characters of ASCII, the commonest filler,
    // passed over without looking at each one as a character.
    void skipAsciiBlanks()
    {
        shown_.blank();
        while (at_ < in_.size() && in_[at_].unicode() <= u' ')
            ++at_;
    }

    // As an HTML reader sees it: "<" opens markup only before a letter, "/"
    // and a letter, "!" or "?"; "a < b" and "<3" are text.
    bool opensMarkup() const
    {
        const QChar next = peek(1);
        return isAsciiLetter(next) || next == u'!' || next == u'?' || (next == u'/' && isAsciiLetter(peek(2)));
    }

    void skipMarkup()
    {
        const QChar next = peek(1);
        if (next == u'!' && peek(2) == u'-' && peek(3) == u'-')
            skipPast(u"-->", at_ + 2);  // from the first "-": "<!-->" is a whole comment
        else if (next == u'!' || next == u'?')
            skipPast(u">", at_ + 2);
        else
            readTag();
    }

    // Moves past the first `end` at or after `from`, or to the end of the text.
    void skipPast(QStringView end, qsizetype from, Qt::CaseSensitivity cs = Qt::CaseSensitive)
    {
        const qsizetype found = in_.indexOf(end, from, cs);
        at_ = found < 0 ? in_.size() : found + end.size();
    }

    void readTag()
    {
        qsizetype i = at_ + 1;
        const bool closing = in_[i] == u'/';
        if (closing)
            ++i;
        std::string name;
        for (; i < in_.size() && isAsciiLetterOrDigit(in_[i]); ++i) {
            if (name.size() <= LongestTagName)
                name += char(in_[i].unicode() | 0x20);  // an ASCII letter or digit: lower case
        }
        const qsizetype end = tagEnd(i);
        if (end < 0) {
            tagsMayEnd_ = false;
            readCharacter();
            return;
        }
        at_ = end + 1;
        if (breaksTheLine(name))
            shown_.blank();
        if (!closing && holdsCode(name))
            skipCode(name);
    }

    // The ">" that ends a tag whose name ends before `i`, or -1. A ">"
    // inside a quoted attribute value does not end it.
    qsizetype tagEnd(qsizetype i) const
    {
        bool valueDue = false;
        while (i < in_.size()) {
            const QChar c = in_[i];
            if (c == u'>')
                return i;
            if (valueDue && (c == u'"' || c == u'\'')) {
                const qsizetype closingQuote = in_.indexOf(c, i + 1);
                if (closingQuote < 0)
                    return -1;
                i = closingQuote + 1;
                valueDue = false;
                continue;
            }
            if (c == u'=')
                valueDue = true;
            else if (!c.isSpace())
                valueDue = false;
            ++i;
        }
        return -1;
    }

    void skipCode(const std::string& element)
    {
        const QString endTag = QStringLiteral("</") + QString::fromLatin1(element);
        const qsizetype found = in_.indexOf(endTag, at_, Qt::CaseInsensitive);
        if (found < 0)
            at_ = in_.size();
        else
            skipPast(u">", found + endTag.size());
    }

    void readReference()
    {
        const bool read = peek(1) == u'#' ? readNumericReference() : readNamedReference();
        if (!read) {
            shown_.append(U'&');
            ++at_;
        }
    }

    // "&#n;" or "&#xh;"; as in browsers, the ";" may be missing.
    bool readNumericReference()
    {
        const bool hex = peek(2) == u'x' || peek(2) == u'X';
        const int base = hex ? 16 : 10;
        const qsizetype digits = at_ + (hex ? 3 : 2);
        qsizetype i = digits;
        char32_t value = 0;
        for (int digit; i < in_.size() && (digit = digitValue(in_[i], base)) >= 0; ++i) {
            if (value <= 0x10FFFF)  // beyond it stays beyond, without overflowing
                value = value * char32_t(base) + char32_t(digit);
        }
        if (i == digits)
            return false;
        if (i < in_.size() && in_[i] == u';')
            ++i;
        shown_.append(numericCharacter(value));
        at_ = i;
        return true;
    }

    bool readNamedReference()
    {
        const qsizetype name = at_ + 1;
        qsizetype i = name;
        while (i < in_.size() && i - name <= LongestReferenceName && isAsciiLetterOrDigit(in_[i]))
            ++i;
        if (i == name || i >= in_.size() || in_[i] != u';')
            return false;
        const char32_t c = namedCharacter(in_.sliced(name, i - name));
        if (c == 0)
            return false;
        shown_.append(c);
        at_ = i + 1;
        return true;
    }

    void readCharacter()
    {
        const QChar c = in_[at_];
        if (c.isHighSurrogate() && at_ + 1 < in_.size() && in_[at_ + 1].isLowSurrogate()) {
            shown_.append(QChar::surrogateToUcs4(c, in_[at_ + 1]));
            at_ += 2;
            return;
        }
        shown_.append(c.isSurrogate() ? Replacement : char32_t(c.unicode()));
        ++at_;
    }

    QStringView in_;
    ShownText& shown_;
    qsizetype at_ = 0;
    bool tagsMayEnd_ = true;
};

// The shown text of `markup`, read until it holds more than `enough` characters.
QString readShown(QStringView markup, qsizetype enough)
{
    const qsizetype capacity = enough < markup.size() ? std::max<qsizetype>(enough, 0) + 2 : markup.size();
    ShownText shown(enough, capacity);
    MarkupReader(markup, shown).read();
    return shown.take();
}

// True when `text` shows as itself: no markup or reference, single blanks
// between words and none at the ends, nothing to cut. Such a title (most
// are) is shared rather than copied, so a day's news holds it once.
bool showsAsItself(QStringView text, qsizetype maxChars)
{
    if (text.size() > maxChars)
        return false;
    bool blankBefore = true;  // no blank may open the text
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') {
            if (blankBefore)
                return false;
            blankBefore = true;
            continue;
        }
        if (u == u'<' || u == u'&' || c.isSurrogate() || isBlank(u))
            return false;
        blankBefore = false;
    }
    return text.isEmpty() || !blankBefore;
}

} // namespace

QString displayText(QStringView markup, qsizetype maxChars)
{
    return shortened(readShown(markup, maxChars), maxChars);
}

QString displayText(const QString& markup, qsizetype maxChars)
{
    if (showsAsItself(markup, maxChars))
        return markup;
    return displayText(QStringView(markup), maxChars);
}

QString leadingText(QStringView markup, qsizetype count)
{
    QString text = readShown(markup, count);
    text.truncate(cutPoint(text, count));
    dropTrailingBlanks(text);
    return text;
}

QString shortened(const QString& text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return text;
    if (maxChars <= 0)
        return {};
    QString cut = text.left(cutPoint(text, maxChars - 1));
    dropTrailingBlanks(cut);
    return cut + QChar(Ellipsis);
}

} // namespace platform
