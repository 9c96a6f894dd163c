#include "platform/UserDataFolder.h"

#include "platform/OverridableFolder.h"

#include <QStandardPaths>

namespace platform {
namespace {
OverridableFolder& overridable()
{
    static OverridableFolder folder(
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); });
    return folder;
}
} // namespace

QString userDataFolder()
{
    return overridable().path();
}

void setUserDataFolder(const QString& folder)
{
    overridable().setOverride(folder);
}

} // namespace platform
