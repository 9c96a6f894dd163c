// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/TextConstruct.h"

#include "model/StreamedFeed.h"

namespace model {
namespace {

// HTML's void elements, the only ones a page may close in their tag.
bool isVoidElement(std::string_view name)
{
    // Names are compared exactly and case-sensitively against the element's unprefixed local name.
    static constexpr std::string_view voidElements[] = {"area", "base", "br", "col", "embed", "hr", "img",
                                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (std::string_view voidElement : voidElements) {
        if (name == voidElement)
            return true;
    }
    return false;
}

} // namespace

// Escaping the double quote lets the same output serve as text and as a double-quoted attribute
// value. The apostrophe is written as it is.
void appendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

TextConstruct::Kind TextConstruct::kindOf(const platform::XmlStreamElement& element)
{
    // An absent type equals no string, so it falls through to Text. The mode attribute is looked
    // at only when type names neither XHTML nor HTML.
    const std::optional<std::string_view> type = element.attribute("type");
    if (type == "xhtml" || type == "application/xhtml+xml")
        return Kind::Xhtml;
    if (type == "html" || type == "text/html" || element.attribute("mode") == "escaped")
        return Kind::Html;
    return Kind::Text;
}

void TextConstruct::begin(Kind kind, int depth)
{
    *this = TextConstruct();
    kind_ = kind;
    depth_ = depth;
}

bool TextConstruct::writingMarkup() const
{
    // With a div as first child, only what lies inside that div is written, and siblings after it
    // are dropped. With no div first, every child is written.
    return hasElementChild_ && (!divFirst_ || insideDiv_);
}

void TextConstruct::openPendingTag()
{
    if (tagPending_)
        markup_ += '>';
    tagPending_ = false;
}

void TextConstruct::startElement(const platform::XmlStreamElement& element, int depth)
{
    // This is worked out before hasElementChild_ is set below, which would otherwise make every
    // child look like a later one.
    const bool firstChild = depth == depth_ + 1 && !hasElementChild_;
    if (depth == depth_ + 1)
        hasElementChild_ = true;
    if (kind_ != Kind::Xhtml)
        return;
    if (firstChild) {
        if (element.localName == "div") {
            divFirst_ = insideDiv_ = true;
            return;
        }
        // The first child is no div, so the escaped text before it becomes the start of the
        // markup: "a<b>x</b>" gives "a<b>x</b>".
        markup_ = std::move(before_);
    }
    if (!writingMarkup())
        return;
    openPendingTag();
    markup_ += '<';
    markup_ += element.localName;
    for (int i = 0; i < element.attributeCount(); ++i) {
        const platform::XmlStreamAttribute attribute = element.attributeAt(i);
        markup_ += ' ';
        markup_ += attribute.localName;
        markup_ += "=\"";
        appendEscaped(markup_, platform::attributeValue(attribute.rawValue));
        markup_ += '"';
    }
    // The start tag is left unclosed so that a void element ending with no content can still be
    // closed as "/>".
    tagPending_ = true;
    open_.emplace_back(element.localName);
}

void TextConstruct::endElement(int depth)
{
    if (kind_ != Kind::Xhtml)
        return;
    // Closing the leading div turns off insideDiv_, so writingMarkup() stays false for the rest of
    // the construct.
    if (divFirst_ && insideDiv_ && depth == depth_ + 1) {
        insideDiv_ = false;
        return;
    }
    if (!writingMarkup())
        return;
    // A void element that got text or a child has already had its tag closed, so it gets an end
    // tag like any other element.
    if (tagPending_ && isVoidElement(open_.back())) {
        markup_ += "/>";
        tagPending_ = false;
    } else {
        openPendingTag();
        markup_ += "</";
        markup_ += open_.back();
        markup_ += '>';
    }
    open_.pop_back();
}

void TextConstruct::text(std::string_view utf8)
{
    // The string value gathers all text of every kind, at any depth.
    value_.append(utf8);
    if (!hasWords_)
        hasWords_ = streamed::hasWords(utf8);
    if (kind_ != Kind::Xhtml)
        return;
    if (!hasElementChild_) {
        appendEscaped(before_, utf8);
    } else if (writingMarkup()) {
        openPendingTag();
        appendEscaped(markup_, utf8);
    }
}

std::string TextConstruct::html() const
{
    switch (kind_) {
    case Kind::Html:
        return value_;
    case Kind::Xhtml:
        // An XHTML construct with no element child gives its text, escaped.
        return hasElementChild_ ? markup_ : before_;
    case Kind::Text:
        break;
    }
    // Text kind: the whole string value is escaped, so "a<b" gives "a&lt;b".
    std::string escaped;
    escaped.reserve(value_.size());
    appendEscaped(escaped, value_);
    return escaped;
}

} // namespace model
