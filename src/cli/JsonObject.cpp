#include "cli/JsonObject.h"

namespace cli {

QByteArray jsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out + '"';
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
