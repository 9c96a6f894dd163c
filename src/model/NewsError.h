// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace model {

// An error raised inside the model to its caller: a number (the XML parser's
// error code, -1 for the model's own failures, or one of the conversion
// numbers below), a description whose lines are separated by CR LF, and the
// operation that raised it. The loading operations of clsNews catch it into
// their last-error record; only GetItemByPath and clsNewsItem::setChangeDate
// let it reach their callers.
class NewsError : public std::runtime_error {
public:
    NewsError(std::int32_t number, const QString& description, const QString& source);

    std::int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

private:
    std::int32_t number_;
    QString description_;
    QString source_;
};

// Numbers of the failures that are not the XML parser's (whose numbers are
// positive) nor the transfer layer's (platform::errc, from -1001 down).
namespace newserr {
inline constexpr std::int32_t ModelFailure = -1;  // the model's own load failures
inline constexpr std::int32_t TypeMismatch = -2;  // a text that is not the number or date asked for
inline constexpr std::int32_t Overflow = -3;      // a number too large for 32 bits
} // namespace newserr

// Joins description lines the way every model message does.
inline const QString crlf = QStringLiteral("\r\n");

// A description as the model records it: every line break (a lone line
// feed or carriage return, as the XML parser writes them) made CR LF, and
// NUL characters removed.
QString recordedDescription(const QString& description);

} // namespace model
