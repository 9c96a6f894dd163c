// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The bar's clock line: the short date, seven blanks, the time with seconds,
// seven blanks and the bar's title, in the formats of `locale`.
QString clockLine(const QDateTime& now, const QLocale& locale);

// The locale's long time format without the time zone, so that the seconds
// show and the line stays short.
QString timeFormatWithSeconds(const QLocale& locale);
