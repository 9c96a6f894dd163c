#include "cli/JsonObject.h"

#include <array>

namespace cli {

namespace {

// Bytes that JSON text cannot hold as they are: control characters, the
// quote and the backslash.
constexpr std::array<bool, 256> needsEscapeTable()
{
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 0x20; ++byte)
        table[byte] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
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
        const auto byte = static_cast<unsigned char>(*c);
        if (!needsEscape[byte])
            continue;
        out.append(run, c - run);
        run = c + 1;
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
