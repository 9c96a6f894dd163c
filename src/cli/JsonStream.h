// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

class JsonObject;

// Compact JSON written as it is made, through a buffer, to a stream: a large
// channel goes out without its whole text ever being held. Members come out
// in the order they are written; commas are placed by the stream.
class JsonStream {
public:
    explicit JsonStream(std::FILE* stream);
    ~JsonStream();  // flushes
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    JsonStream& beginObject();
    JsonStream& endObject();
    JsonStream& beginArray();
    JsonStream& endArray();
    // The name of the next member, one of our own plain ASCII names written
    // as it is; its value follows with a begin* or value.
    JsonStream& key(const char* name);
    JsonStream& value(bool value);
    JsonStream& value(int value);
    JsonStream& value(const QString& text);
    JsonStream& value(const JsonObject& object);
    template <typename T>
    JsonStream& member(const char* name, const T& memberValue)
    {
        return key(name).value(memberValue);
    }
    // A line break after the last object; writes out what is buffered.
    void endLine();

private:
    void startValue();
    void flushIfFull();
    void flush();

    std::FILE* stream_;
    std::string buffer_;
    std::vector<bool> firstInLevel_;  // one entry per open object or array
    bool afterKey_ = false;
};

} // namespace cli
