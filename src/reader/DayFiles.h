// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

// The day's files in the folder "xml" beneath the data folder (the program
// folder, or the per-user folder when that is read-only), named from
// the local date as "mmddyy". Callers compute them afresh at each use, so a
// run that crosses midnight moves on to the next day's files.
namespace dayfiles {

// "xml/rss_mmddyy.xml": the day cache, first format.
QString cachePath(const QString& dataFolder, const QDate& day);
// "xml/ocs_mmddyy.xml": the export made by rsstoocs.xsl.
QString ocsPath(const QString& dataFolder, const QDate& day);
// "xml/ticker.dat": the newest headlines, in the bar's ticker format.
QString tickerPath(const QString& dataFolder);

} // namespace dayfiles
