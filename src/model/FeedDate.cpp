// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/FeedDate.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace model {
namespace {

// An unknown name makes indexOf give -1, so the result is 0; QDate then rejects month 0 and
// parseRfc822 gives nothing. Example: "Mar" folds to "mar", at index 2, giving 3.
int monthNumber(const QString& name)
{
    static const QStringList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    return static_cast<int>(months.indexOf(name.toLower())) + 1;
}

// Seconds east of UTC, or nothing for a zone RFC 822 does not name.
std::optional<int> zoneOffset(const QString& zone)
{
    // The zone group of the pattern is optional, and a date without a zone is read as UTC.
    if (zone.isEmpty())
        return 0;
    if (zone.front() == u'+' || zone.front() == u'-') {
        const int sign = zone.front() == u'-' ? -1 : 1;
        // "+0530" gives 5 * 3600 + 30 * 60 = 19800 seconds; "-0800" gives -28800.
        return sign * (zone.mid(1, 2).toInt() * 3600 + zone.mid(3, 2).toInt() * 60);
    }
    static const QHash<QString, int> hours = {{"UT", 0},   {"UTC", 0},  {"GMT", 0},  {"Z", 0},
                                              {"EST", -5}, {"EDT", -4}, {"CST", -6}, {"CDT", -5},
                                              {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}};
    // The lookup ignores letter case: "est" finds "EST", giving -5 * 3600 = -18000.
    const auto found = hours.constFind(zone.toUpper());
    if (found == hours.constEnd())
        return std::nullopt;
    return *found * 3600;
}

std::optional<QDateTime> parseRfc822(const QString& text)
{
    // The pattern is anchored at both ends, so trailing text makes the match fail. Its captures
    // are day, month name, year, hour, minute, optional seconds and optional zone.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:[A-Za-z]{3},\s*)?(\d{1,2})\s+([A-Za-z]{3})\s+(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)"
                       R"(\s*([+-]\d{4}|[A-Za-z]{1,3})?$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(3).toInt();
    if (match.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, monthNumber(match.captured(2)), match.captured(1).toInt());
    // Seconds that were not written capture as empty text, which toInt reads as 0.
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    const std::optional<int> offset = zoneOffset(match.captured(7));
    if (!date.isValid() || !time.isValid() || !offset)
        return std::nullopt;
    return QDateTime(date, time, QTimeZone(*offset));
}

} // namespace

std::optional<QDateTime> parseFeedDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    // ISO is tried first, and the same trimmed text then goes to the RFC 822 reader.
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    return parseRfc822(trimmed);
}

} // namespace model
