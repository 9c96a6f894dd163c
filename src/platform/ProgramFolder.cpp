// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProgramFolder.h"

#include "platform/InstallLayout.h"
#include "platform/OverridableFolder.h"

#include <QCoreApplication>

namespace platform {
namespace {
// Built once, on the first call; the lambda gives the default folder: the install's shared files
// folder, or the program file's own folder when that comes back empty.
OverridableFolder& overridable()
{
    static OverridableFolder folder([] {
        const QString installed = installedFilesFolder();
        return installed.isEmpty() ? QCoreApplication::applicationDirPath() : installed;
    });
    return folder;
}
} // namespace

QString programFolder()
{
    return overridable().path();
}

QString besideProgram(const QString& relativeName)
{
    return programFolder() + QLatin1Char('/') + relativeName;
}

void setProgramFolder(const QString& folder)
{
    // Trailing slashes are chopped so that besideProgram never makes "//": "/opt/x//" becomes
    // "/opt/x", while "/" stays the root and an empty path stays empty.
    QString cleaned = folder;
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    overridable().setOverride(cleaned);
}

} // namespace platform
