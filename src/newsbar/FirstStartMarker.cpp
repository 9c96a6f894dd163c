// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/FirstStartMarker.h"

#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>

bool FileExists(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString firstStartMarkerPath()
{
    return platform::dataPath(QStringLiteral("runms.dat"));
}

void writeFirstStartMarker(const QString& line)
{
    const QString path = firstStartMarkerPath();
    platform::makePrivateFolder(QFileInfo(path).absolutePath());  // the per-user folder may not exist yet
    platform::writePrivateFile(path, line.toLocal8Bit() + "\r\n");
}
