// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Folders.h"

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"

namespace platform {

Folders::Folders(QString programFolder, QString dataFolder)
    : program_(std::move(programFolder))
    , data_(std::move(dataFolder))
{
}

Folders Folders::ofThisProgram()
{
    return besideProgramFolder(platform::programFolder());
}

// The data folder comes from dataFolderFor on this same folder, so a test's folder gets one by the
// program's own rule.
Folders Folders::besideProgramFolder(const QString& programFolder)
{
    return Folders(programFolder, dataFolderFor(programFolder));
}

QString Folders::besideProgram(const QString& relativeName) const
{
    // Plain joining with no checks: "/opt/h" and "sheets/a.css" give "/opt/h/sheets/a.css", and a
    // name that starts with a separator doubles it.
    return program_ + QLatin1Char('/') + relativeName;
}

QString Folders::dataPath(const QString& relativeName) const
{
    return data_ + QLatin1Char('/') + relativeName;
}

} // namespace platform
