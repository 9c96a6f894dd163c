// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UserDataFolder.h"

#include "platform/OverridableFolder.h"

#include <QStandardPaths>

namespace platform {
namespace {
// Each folder is a function-local static, so it is made on first use and every later call shares
// it; the lambda gives the standard writable location.
OverridableFolder& dataFolder()
{
    static OverridableFolder folder(
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); });
    return folder;
}

OverridableFolder& cacheFolder()
{
    static OverridableFolder folder(
        [] { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); });
    return folder;
}
} // namespace

QString userDataFolder()
{
    return dataFolder().path();
}

// The override lands in that shared static, so every later userDataFolder() call sees it.
void setUserDataFolder(const QString& folder)
{
    dataFolder().setOverride(folder);
}

QString userCacheFolder()
{
    return cacheFolder().path();
}

void setUserCacheFolder(const QString& folder)
{
    cacheFolder().setOverride(folder);
}

} // namespace platform
