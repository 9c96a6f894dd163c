// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlPrescan.h"

#include "platform/XmlText.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>

namespace platform {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == ':' || c == '-' || c == '.' || u >= 0x80;
}

// A cursor over the bytes with the few moves the passes share.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : p(bytes.constData()), end(p + bytes.size()) {}

    bool atEnd() const { return p >= end; }
    bool startsWith(const char* marker) const
    {
        const size_t length = std::strlen(marker);
        return size_t(end - p) >= length && std::memcmp(p, marker, length) == 0;
    }
    void skipPast(const char* marker)
    {
        const char* found = std::search(p, end, marker, marker + std::strlen(marker));
        p = found == end ? end : found + std::strlen(marker);
    }
    // p is at a quote: moves past the matching one.
    void skipQuoted()
    {
        const char* close = static_cast<const char*>(std::memchr(p + 1, *p, end - p - 1));
        p = close ? close + 1 : end;
    }
    void skipBlanks()
    {
        while (p < end && isBlank(*p))
            ++p;
    }
    QByteArray takeName()
    {
        const char* start = p;
        while (p < end && isNameChar(*p))
            ++p;
        return QByteArray(start, p - start);
    }

    const char* p;
    const char* const end;
};

// p is just after "<!DOCTYPE": moves to the start of the internal subset
// (just after '['), or past the declaration when it has none.
bool enterInternalSubset(Cursor& c)
{
    while (!c.atEnd()) {
        if (*c.p == '"' || *c.p == '\'') {
            c.skipQuoted();
        } else if (*c.p == '[') {
            ++c.p;
            return true;
        } else if (*c.p == '>') {
            ++c.p;
            return false;
        } else {
            ++c.p;
        }
    }
    return false;
}

// p is just inside the internal subset: moves past its closing ']', calling
// `onEntity` with the name of each general entity declared on the way.
void walkInternalSubset(Cursor& c, const std::function<void(const QByteArray&)>& onEntity)
{
    while (!c.atEnd() && *c.p != ']') {
        if (c.startsWith("<!--")) {
            c.skipPast("-->");
        } else if (c.startsWith("<?")) {
            c.skipPast("?>");
        } else if (*c.p == '"' || *c.p == '\'') {
            c.skipQuoted();
        } else if (c.startsWith("<!ENTITY") && c.end - c.p > 8 && isBlank(c.p[8])) {
            c.p += 8;
            c.skipBlanks();
            if (!c.atEnd() && *c.p != '%')  // '%' starts a parameter entity
                onEntity(c.takeName());
        } else {
            ++c.p;
        }
    }
    if (!c.atEnd())
        ++c.p;
}

// Calls `onTag` with the inside of every start tag, from its name to the
// '>' (or the end of the bytes), in document order. A template, not a
// std::function: it runs for every tag of every feed.
template <typename OnTag>
void forEachStartTag(const QByteArray& bytes, OnTag&& onTag)
{
    Cursor c(bytes);
    while (!c.atEnd()) {
        const char* open = static_cast<const char*>(std::memchr(c.p, '<', c.end - c.p));
        if (!open)
            return;
        c.p = open + 1;
        if (c.startsWith("?")) {
            c.skipPast("?>");
        } else if (c.startsWith("!--")) {
            c.skipPast("-->");
        } else if (c.startsWith("![CDATA[")) {
            c.skipPast("]]>");
        } else if (c.startsWith("!DOCTYPE")) {
            if (enterInternalSubset(c))
                walkInternalSubset(c, [](const QByteArray&) {});
        } else if (!c.atEnd() && *c.p != '!' && *c.p != '/') {
            const char* tag = c.p;
            char quote = 0;
            for (; !c.atEnd(); ++c.p) {
                if (quote) {
                    if (*c.p == quote)
                        quote = 0;
                } else if (*c.p == '"' || *c.p == '\'') {
                    quote = *c.p;
                } else if (*c.p == '>') {
                    break;
                }
            }
            onTag(tag, c.p);
        }
    }
}

// Calls `onValue` with the inside of every quoted attribute value of a tag.
template <typename OnValue>
void forEachAttributeValue(const char* tag, const char* end, OnValue&& onValue)
{
    for (const char* p = tag; p < end; ++p) {
        if (*p != '"' && *p != '\'')
            continue;
        const char* close = static_cast<const char*>(std::memchr(p + 1, *p, end - p - 1));
        const char* valueEnd = close ? close : end;
        onValue(p + 1, valueEnd);
        p = valueEnd;
    }
}

} // namespace

int mostAttributesInOneTag(const QByteArray& bytes)
{
    int most = 0;
    forEachStartTag(bytes, [&](const char* tag, const char* end) {
        int attributes = 0;
        forEachAttributeValue(tag, end, [&](const char*, const char*) { ++attributes; });
        most = std::max(most, attributes);
    });
    return most;
}

QSet<QByteArray> declaredEntityNames(const QByteArray& bytes)
{
    QSet<QByteArray> names;
    Cursor c(bytes);
    // The declaration comes before the root element: stop at the first tag.
    while (!c.atEnd()) {
        const char* open = static_cast<const char*>(std::memchr(c.p, '<', c.end - c.p));
        if (!open)
            return names;
        c.p = open + 1;
        if (c.startsWith("?"))
            c.skipPast("?>");
        else if (c.startsWith("!--"))
            c.skipPast("-->");
        else if (c.startsWith("!DOCTYPE"))
            break;
        else
            return names;
    }
    if (c.atEnd() || !enterInternalSubset(c))
        return names;
    walkInternalSubset(c, [&](const QByteArray& name) { names.insert(name); });
    return names;
}

QByteArray withHtmlEntitiesInAttributesAsCharacters(const QByteArray& bytes, const QSet<QByteArray>& declared)
{
    QByteArray rewritten;
    const char* copiedUpTo = bytes.constData();
    auto replaceReferences = [&](const char* value, const char* end) {
        for (const char* amp = static_cast<const char*>(std::memchr(value, '&', end - value)); amp;
             amp = static_cast<const char*>(std::memchr(amp + 1, '&', end - amp - 1))) {
            const char* nameStart = amp + 1;
            const char* semicolon = nameStart;
            while (semicolon < end && semicolon - nameStart < 32
                   && std::isalnum(static_cast<unsigned char>(*semicolon)))
                ++semicolon;
            if (semicolon == nameStart || semicolon >= end || *semicolon != ';')
                continue;
            const QByteArray name(nameStart, semicolon - nameStart);
            if (isPredefinedEntity(std::string_view(name.constData(), name.size())) || declared.contains(name))
                continue;
            const htmlEntityDesc* entity = htmlEntityLookup(xmlChars(name));
            if (!entity)
                continue;
            rewritten.append(copiedUpTo, amp - copiedUpTo);
            rewritten += "&#" + QByteArray::number(entity->value) + ';';
            copiedUpTo = semicolon + 1;
            amp = semicolon;
        }
    };
    forEachStartTag(bytes, [&](const char* tag, const char* end) {
        forEachAttributeValue(tag, end, replaceReferences);
    });
    if (copiedUpTo == bytes.constData())
        return {};
    rewritten.append(copiedUpTo, bytes.constData() + bytes.size() - copiedUpTo);
    return rewritten;
}

} // namespace platform
