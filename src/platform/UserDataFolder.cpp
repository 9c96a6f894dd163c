#include "platform/UserDataFolder.h"

#include <QStandardPaths>

namespace platform {
namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString userDataFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setUserDataFolder(const QString& folder)
{
    overrideFolder() = folder;
}

} // namespace platform
