// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/JsonStream.h"

#include "cli/JsonObject.h"

namespace cli {
namespace {

// The buffer is written out once it reaches this size (65536 bytes). The constructor reserves 4096
// bytes more, leaving room for appends past the limit before the next check.
constexpr std::size_t flushAt = 64 * 1024;

} // namespace

JsonStream::JsonStream(std::FILE* stream) : stream_(stream)
{
    buffer_.reserve(flushAt + 4096);
}

JsonStream::~JsonStream()
{
    flush();
}

// Places the commas. A value right after a key takes no comma and only clears afterKey_. Inside an
// open container, every entry except the first gets one. At top level, with no open level, none is
// written. Example: beginObject, member a, member b gives {"a":…,"b":…}, with the comma written by
// the second key.
void JsonStream::startValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!firstInLevel_.empty()) {
        if (!firstInLevel_.back())
            buffer_ += ',';
        firstInLevel_.back() = false;
    }
}

// Each begin pushes a level that the matching end pops, so calls must nest in pairs.
JsonStream& JsonStream::beginObject()
{
    startValue();
    buffer_ += '{';
    firstInLevel_.push_back(true);
    return *this;
}

JsonStream& JsonStream::endObject()
{
    buffer_ += '}';
    firstInLevel_.pop_back();
    // Size is checked only here and after string and object values. Keys, bools and ints add few
    // bytes.
    flushIfFull();
    return *this;
}

JsonStream& JsonStream::beginArray()
{
    startValue();
    buffer_ += '[';
    firstInLevel_.push_back(true);
    return *this;
}

JsonStream& JsonStream::endArray()
{
    buffer_ += ']';
    firstInLevel_.pop_back();
    flushIfFull();
    return *this;
}

// The name is copied without escaping.
JsonStream& JsonStream::key(const char* name)
{
    startValue();
    buffer_ += '"';
    buffer_ += name;
    buffer_ += "\":";
    afterKey_ = true;
    return *this;
}

JsonStream& JsonStream::value(bool value)
{
    startValue();
    buffer_ += value ? "true" : "false";
    return *this;
}

JsonStream& JsonStream::value(int value)
{
    startValue();
    buffer_ += std::to_string(value);
    return *this;
}

JsonStream& JsonStream::value(const QString& text)
{
    startValue();
    appendJsonString(buffer_, text);
    flushIfFull();
    return *this;
}

JsonStream& JsonStream::value(const JsonObject& object)
{
    startValue();
    const QByteArray text = object.text();
    buffer_.append(text.constData(), std::size_t(text.size()));
    flushIfFull();
    return *this;
}

// Flushes whatever the size, so each finished line reaches the stream whole.
void JsonStream::endLine()
{
    buffer_ += '\n';
    flush();
}

void JsonStream::flushIfFull()
{
    if (buffer_.size() >= flushAt)
        flush();
}

// fflush sends the bytes on at once rather than leaving them in stdio's buffer. The destructor
// calls this too, so nothing buffered is lost.
void JsonStream::flush()
{
    std::fwrite(buffer_.data(), 1, buffer_.size(), stream_);
    buffer_.clear();  // keeps the capacity
    std::fflush(stream_);
}

} // namespace cli
