// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/ClockLine.h"

// Keeps every character of the long format except an unquoted 't', the time-zone field;
// apostrophes toggle quoting and are kept. Example: "HH:mm:ss t" becomes "HH:mm:ss ", and
// simplified drops the trailing blank.
QString timeFormatWithSeconds(const QLocale& locale)
{
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format += c;
    }
    return format.simplified();
}

QString clockLine(const QDateTime& now, const QLocale& locale)
{
    const QString blanks(7, u' ');
    return locale.toString(now.date(), QLocale::ShortFormat) + blanks
        + locale.toString(now.time(), timeFormatWithSeconds(locale)) + blanks
        + QStringLiteral("VE Duriroro Dovu");
}
