// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/GeneralDate.h"

#include <QLocale>

namespace model {
namespace {

QString generalDateFormat()
{
    QString date = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year would read back in the wrong century.
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The time is always in the 24-hour form with seconds, whatever the locale's own time format
    // is.
    return date + QLatin1String(" HH:mm:ss");
}

} // namespace

QString generalDateText(const QDateTime& moment)
{
    return QLocale::system().toString(moment, generalDateFormat());
}

QString presentDateText()
{
    // These statics last across calls. Starting at -1 makes sure the first call always builds the
    // text.
    static qint64 second = -1;
    static QString text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        text = generalDateText(QDateTime::fromSecsSinceEpoch(now));
        second = now;
    }
    return text;
}

QDateTime zeroDate()
{
    // Midnight on 30 December 1899. No zone is given, so it is read in local time.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

std::optional<QDateTime> parseGeneralDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale locale = QLocale::system();
    // Every candidate is computed up front. The first valid one in this order wins, so the general
    // form beats the locale's short form. The date-only forms come last and get midnight.
    const QDateTime candidates[] = {
        locale.toDateTime(trimmed, generalDateFormat()),
        locale.toDateTime(trimmed, QLocale::ShortFormat),
        locale.toDateTime(trimmed, QLocale::LongFormat),
        QDateTime::fromString(trimmed, Qt::ISODate),
        QDateTime::fromString(trimmed, Qt::RFC2822Date),
        QDateTime(locale.toDate(trimmed, QLocale::ShortFormat), QTime(0, 0)),
        QDateTime(QDate::fromString(trimmed, Qt::ISODate), QTime(0, 0)),
    };
    for (const QDateTime& candidate : candidates) {
        if (candidate.isValid())
            return candidate;
    }
    return std::nullopt;
}

} // namespace model
