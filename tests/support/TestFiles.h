// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// File helpers shared by every test program.
namespace testsupport {

// A fixture from tests/fixtures, e.g. fixture("feeds/rss20.xml").
QString fixture(const QString& relativePath);

// Writes `bytes` to `name` inside `folder` (creating folders on the way)
// and returns the file's path; a failure fails the running test.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

// The whole file, or nothing when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace testsupport
