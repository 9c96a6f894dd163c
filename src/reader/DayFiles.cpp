// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/DayFiles.h"

#include "newsbar/TickerFile.h"

namespace dayfiles {
namespace {

// Joins the data folder, "/xml/", the prefix and the day as "MMddyy", each part two digits and
// zero-padded: month 3, day 5 give "0305" before the year's last two digits.
QString dayFile(const QString& dataFolder, const QString& prefix, const QDate& day)
{
    return dataFolder + QStringLiteral("/xml/") + prefix + day.toString(QStringLiteral("MMddyy"))
        + QStringLiteral(".xml");
}

} // namespace

QString cachePath(const QString& dataFolder, const QDate& day)
{
    return dayFile(dataFolder, QStringLiteral("rss_"), day);
}

QString ocsPath(const QString& dataFolder, const QDate& day)
{
    return dayFile(dataFolder, QStringLiteral("ocs_"), day);
}

QString tickerPath(const QString& dataFolder)
{
    // Unlike the day files, this name carries no day, so the path stays the same across midnight.
    return dataFolder + QLatin1Char('/') + ticker::localFileName();
}

} // namespace dayfiles
