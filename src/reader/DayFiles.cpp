#include "reader/DayFiles.h"

namespace dayfiles {
namespace {

QString dayFile(const QString& programFolder, const QString& prefix, const QDate& day)
{
    return programFolder + QStringLiteral("/xml/") + prefix + day.toString(QStringLiteral("MMddyy"))
        + QStringLiteral(".xml");
}

} // namespace

QString cachePath(const QString& programFolder, const QDate& day)
{
    return dayFile(programFolder, QStringLiteral("rss_"), day);
}

QString ocsPath(const QString& programFolder, const QDate& day)
{
    return dayFile(programFolder, QStringLiteral("ocs_"), day);
}

} // namespace dayfiles
