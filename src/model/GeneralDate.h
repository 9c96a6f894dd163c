// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace model {

// Date-time texts in the system's general form: the locale's short date
// (always with a four-digit year, so the text reads back unchanged) and the
// time with seconds.
QString generalDateText(const QDateTime& moment);

// generalDateText of the present moment. The text changes once a second, so
// it is made once a second: a feed of many channels without dates is
// stamped without asking the time zone for each of them.
QString presentDateText();

// The date-time of a value that never was: the zero date, long past.
QDateTime zeroDate();

// Reads a date-time written by generalDateText, or in the locale's short or
// long form, ISO 8601 or RFC 2822. Nothing when the text is not a date.
std::optional<QDateTime> parseGeneralDate(const QString& text);

} // namespace model
