// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DataFolder.h"

#include "platform/InstallLayout.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

#include <QDir>
#include <QTemporaryFile>

namespace platform {
namespace {

FolderCheck& folderCheck()
{
    static FolderCheck check;
    return check;
}

} // namespace

bool folderTakesFiles(const QString& folder)
{
    if (!QDir(folder).exists())
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.headliner-probe-XXXXXX"));
    return probe.open();  // removed again when the probe goes
}

void setFolderCheck(FolderCheck check)
{
    folderCheck() = std::move(check);
}

QString dataFolderFor(const QString& programFolder)
{
    // An install is shared by its users, whoever may write to it.
    if (programFolder == installedFilesFolder())
        return userDataFolder();
    const FolderCheck& check = folderCheck();
    const bool writable = check ? check(programFolder) : folderTakesFiles(programFolder);
    return writable ? programFolder : userDataFolder();
}

QString dataFolder()
{
    return dataFolderFor(programFolder());
}

QString dataPath(const QString& relativeName)
{
    return dataFolder() + QLatin1Char('/') + relativeName;
}

} // namespace platform
