// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testsupport {

QString fixture(const QString& relativePath)
{
    // The macro is a string literal joined with "/" at compile time, e.g.
    // fixture("feeds/rss20.xml") gives the fixtures folder followed by /feeds/rss20.xml.
    return QStringLiteral(HEADLINER_FIXTURES_DIR "/") + relativePath;
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    // mkpath makes every missing parent, so `name` may hold subfolders such as
    // "templates/default.htm".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write fails the test like a failed open; the path is returned either way.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace testsupport
