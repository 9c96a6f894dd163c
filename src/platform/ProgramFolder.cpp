#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

QString besideProgram(const QString& relativeName)
{
    return programFolder() + QLatin1Char('/') + relativeName;
}

void setProgramFolder(const QString& folder)
{
    QString cleaned = folder;
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    overrideFolder() = cleaned;
}

} // namespace platform
