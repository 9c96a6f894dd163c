#pragma once

#include <QDate>
#include <QString>

// The day's files in the folder "xml" beneath the program folder, named from
// the local date as "mmddyy". Callers compute them afresh at each use, so a
// run that crosses midnight moves on to the next day's files.
namespace dayfiles {

// "xml/rss_mmddyy.xml": the day cache, first format.
QString cachePath(const QString& programFolder, const QDate& day);
// "xml/ocs_mmddyy.xml": the export made by rsstoocs.xsl.
QString ocsPath(const QString& programFolder, const QDate& day);

} // namespace dayfiles
