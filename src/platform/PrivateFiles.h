// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace platform {

// The files the program writes hold the user's news and feed list, and a
// feed address can carry a private token: they are for the user's eyes only.

// Writes `bytes` to `path` atomically with mode 0600, also when it replaces
// a file that others could read. False when it could not be written (the old
// file then stays as it was), with the reason in `errorText` if given.
bool writePrivateFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
// The same for a file that `write` writes piece by piece into the device it
// is given (false: it failed, and the old file stays): a file of tens of
// megabytes is never held whole in memory.
bool writePrivateFile(const QString& path, const std::function<bool(QIODevice&)>& write,
                      QString* errorText = nullptr);

// Makes the folder `path` and any missing folder above it, each readable by
// the user only (0700, as the desktop's base-folder rules ask for the
// folders a program creates); folders already there keep their mode. False
// when `path` is not a folder afterwards.
bool makePrivateFolder(const QString& path);

} // namespace platform
