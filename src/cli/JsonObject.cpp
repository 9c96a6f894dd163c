// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/JsonObject.h"

#include <array>

namespace cli {

namespace {

// Bytes that JSON text cannot hold as they are (control characters, the
// quote and the backslash), DEL, and the lead byte of U+0080..U+00BF, among
// which the C1 controls are: JSON may carry those two as they are, but a
// terminal would act on them.
constexpr std::array<bool, 256> needsEscapeTable()
{
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte)
        table[byte] = true;
    table['"'] = true;
    table['\\'] = true;
    table[0x7F] = true;
    table[0xC2] = true;
    return table;
}

// The C1 control whose UTF-8 form starts at `c`, or 0.
unsigned char c1ControlAt(const char* c, const char* end)
{
    if (static_cast<unsigned char>(*c) != 0xC2 || c + 1 == end)
        return 0;
    const auto next = static_cast<unsigned char>(c[1]);
    return next <= 0x9F ? next : 0;  // a continuation byte is 0x80 or more
}

constexpr std::array<bool, 256> needsEscape = needsEscapeTable();

} // namespace

void appendJsonString(std::string& out, const QString& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    const char* run = utf8.constData();  // start of the bytes not yet copied
    const char* const end = run + utf8.size();
    out += '"';
    for (const char* c = run; c != end; ++c) {
        auto byte = static_cast<unsigned char>(*c);
        if (!needsEscape[byte])
            continue;
        const char* last = c;  // the last byte of the character replaced
        if (byte == 0xC2) {
            byte = c1ControlAt(c, end);
            if (byte == 0)
                continue;
            last = c + 1;
        }
        out.append(run, c - run);
        c = last;
        run = last + 1;
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        }
    }
    out.append(run, end - run);
    out += '"';
}

QByteArray jsonString(const QString& text)
{
    std::string out;
    appendJsonString(out, text);
    return QByteArray(out.data(), qsizetype(out.size()));
}

JsonObject& JsonObject::addRaw(const QString& key, const QByteArray& valueText)
{
    if (!members_.isEmpty())
        members_ += ',';
    members_ += jsonString(key) + ':' + valueText;
    return *this;
}

JsonObject& JsonObject::add(const QString& key, bool value)
{
    return addRaw(key, value ? "true" : "false");
}

JsonObject& JsonObject::add(const QString& key, int value)
{
    return addRaw(key, QByteArray::number(value));
}

JsonObject& JsonObject::add(const QString& key, const QString& value)
{
    return addRaw(key, jsonString(value));
}

JsonObject& JsonObject::add(const QString& key, const JsonObject& value)
{
    return addRaw(key, value.text());
}

JsonObject& JsonObject::add(const QString& key, const QList<JsonObject>& values)
{
    QByteArray list = "[";
    for (const JsonObject& value : values) {
        if (list.size() > 1)
            list += ',';
        list += value.text();
    }
    return addRaw(key, list + ']');
}

} // namespace cli
