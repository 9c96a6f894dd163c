// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlOutput.h"

#include "platform/XmlText.h"

#include <QIODevice>

namespace platform {
namespace {

constexpr qsizetype bufferSize = 64 * 1024;

// Encodes one code point as one to four UTF-8 bytes: U+00E9 gives 0xC3 0xA9. Callers pass only XML
// characters, so no surrogate ever reaches it.
void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The entity libxml2 writes for `c`, or null when it writes `c` itself.
const char* escapeFor(char32_t c, bool inAttribute)
{
    // A parser turns a raw carriage return into a line feed, so it is written as a reference to
    // read back unchanged.
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\r':
        return "&#13;";
    default:
        break;
    }
    // Inside an attribute, a parser turns tab and line feed into spaces and a raw quote ends the
    // value, so these are escaped there too.
    if (!inAttribute)
        return nullptr;
    switch (c) {
    case '"':
        return "&quot;";
    case '\n':
        return "&#10;";
    case '\t':
        return "&#9;";
    default:
        return nullptr;
    }
}

} // namespace

XmlOutput::XmlOutput(QIODevice& device)
    : device_(device)
{
    // One call can add a whole text before the size check runs, so the buffer can pass bufferSize;
    // the extra room covers a usual overshoot without growing the buffer.
    buffer_.reserve(bufferSize + 4096);
}

void XmlOutput::markup(std::string_view bytes)
{
    append(bytes);
    flushWhenFull();
}

void XmlOutput::text(const QString& text)
{
    escaped(text, Context::Content);
    flushWhenFull();
}

void XmlOutput::attributeValue(const QString& value)
{
    escaped(value, Context::Attribute);
    flushWhenFull();
}

void XmlOutput::append(std::string_view bytes)
{
    buffer_.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void XmlOutput::escaped(const QString& text, Context context)
{
    const bool inAttribute = context == Context::Attribute;
    const QChar* c = text.constData();
    const QChar* const end = c + text.size();
    while (c != end) {
        char32_t code = c->unicode();
        ++c;
        // A high and low surrogate pair becomes one code point: U+D83D U+DE00 gives U+1F600.
        if (QChar::isHighSurrogate(code) && c != end && c->isLowSurrogate()) {
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), c->unicode());
            ++c;
        }
        // A lone surrogate is read as the replacement character, as
        // withXmlCharactersOnly reads it.
        if (QChar::isSurrogate(code))
            code = QChar::ReplacementCharacter;
        // A dropped character writes nothing, which can leave an element's content empty.
        if (!isXmlCharacter(code))
            continue;
        if (const char* entity = escapeFor(code, inAttribute))
            buffer_.append(entity);
        else
            appendUtf8(buffer_, code);
    }
}

void XmlOutput::textElement(std::string_view indent, std::string_view name, const QString& content,
                            std::string_view declarations)
{
    // Nothing is flushed until the element is whole: its start tag can
    // still become an empty-element tag.
    append(indent);
    append("<");
    append(name);
    append(declarations);
    append(">");
    // When escaping added no byte, the '>' just written is chopped and the tag closes as "/>":
    // content "\x01" for name "title" gives "<title/>".
    const qsizetype contentStart = buffer_.size();
    escaped(content, Context::Content);
    if (buffer_.size() == contentStart) {
        buffer_.chop(1);
        append("/>\n");
    } else {
        append("</");
        append(name);
        append(">\n");
    }
    flushWhenFull();
}

void XmlOutput::flushWhenFull()
{
    if (buffer_.size() < bufferSize)
        return;
    // After one failed write, later buffers are discarded rather than written, yet still cleared
    // so memory stays bounded; finish then reports the failure.
    if (!failed_ && device_.write(buffer_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
}

bool XmlOutput::finish()
{
    // Writes the remainder, however small, and returns false if this write or any earlier one fell
    // short.
    if (!failed_ && !buffer_.isEmpty() && device_.write(buffer_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

} // namespace platform
