// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>

namespace cli {

// A JSON object written as text, its members in the order they were added,
// so the tool prints its fields in the order its help documents them
// (QJsonObject would sort them by name).
class JsonObject {
public:
    JsonObject& add(const QString& key, bool value);
    JsonObject& add(const QString& key, int value);
    JsonObject& add(const QString& key, const QString& value);
    JsonObject& add(const QString& key, const char* value) = delete;  // say QString or bool
    JsonObject& add(const QString& key, const JsonObject& value);
    JsonObject& add(const QString& key, const QList<JsonObject>& values);

    // The object as compact JSON text.
    QByteArray text() const { return '{' + members_ + '}'; }

private:
    JsonObject& addRaw(const QString& key, const QByteArray& valueText);

    QByteArray members_;
};

// A JSON string literal, quotes included.
QByteArray jsonString(const QString& text);
// The same, appended to `out`.
void appendJsonString(std::string& out, const QString& text);

} // namespace cli
