// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace platform {

bool writePrivateFile(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return writePrivateFile(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); },
                            errorText);
}

bool writePrivateFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* errorText)
{
    QSaveFile file(path);
    // The new file takes the mode of the one it replaces unless told: set
    // before a byte is written, and before the rename makes it visible.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && write(file) && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}

bool makePrivateFolder(const QString& path)
{
    QStringList missing;  // outermost first
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath()); !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& folder : missing) {
        // Another process may make it meanwhile; that is as good.
        if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(path).isDir();
}

} // namespace platform
