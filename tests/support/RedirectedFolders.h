// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>

namespace testsupport {

// Points the program folder and the per-user data folder at two fresh
// temporary folders while it lives; afterwards both folders and the
// writability check are the program's own again.
struct RedirectedFolders {
    RedirectedFolders();
    ~RedirectedFolders();
    RedirectedFolders(const RedirectedFolders&) = delete;
    RedirectedFolders& operator=(const RedirectedFolders&) = delete;

    QTemporaryDir programFolder;
    QTemporaryDir userFolder;
};

} // namespace testsupport
