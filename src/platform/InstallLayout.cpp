// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString sharedFilesFromProgram()
{
    return QStringLiteral(HEADLINER_FILES_FROM_PROGRAM);
}

QString installedFilesFolderFor(const QString& executableFolder)
{
    const QString folder = QDir::cleanPath(executableFolder + QLatin1Char('/') + sharedFilesFromProgram());
    // The style sheets are what every install has and a build tree's
    // surroundings are unlikely to have at that place.
    return QFileInfo(folder + QStringLiteral("/xsl")).isDir() ? folder : QString();
}

QString installedFilesFolder()
{
    return installedFilesFolderFor(QCoreApplication::applicationDirPath());
}

} // namespace platform
