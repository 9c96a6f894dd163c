// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScratchFile.h"

#include "FuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzzentry {
namespace {

// A single folder serves the whole process. It is made on the first call, and QTemporaryDir
// deletes it when the static is destroyed at exit. The XXXXXX is filled in randomly, so runs side
// by side get separate folders.
const QTemporaryDir& scratchFolder()
{
    // Only the existence of /dev/shm is checked. Where it is missing, the system temporary folder
    // is used.
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/headliner-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/headliner-fuzz-XXXXXX"));
    return folder;
}

} // namespace

QString scratchPath(const QString& name)
{
    return scratchFolder().filePath(name);
}

QString writeScratchFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = scratchPath(name);
    QFile file(path);
    // Each input reuses the same name, so Truncate keeps a shorter input from keeping the tail of
    // the one before.
    expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    expect(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size))
               == static_cast<qint64>(size),
           "the scratch file takes every byte");
    return path;
}

} // namespace fuzzentry
