// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace model {

// Reads a date as feeds write them: ISO 8601 (Atom, dc:date) or RFC 822
// (RSS pubDate: an optional weekday, a two- or four-digit year, a numeric
// offset or one of the zone names RFC 822 knows). Nothing for anything else.
std::optional<QDateTime> parseFeedDate(const QString& text);

} // namespace model
