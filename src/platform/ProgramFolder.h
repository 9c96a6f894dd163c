// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// The folder of the files shipped with the program (style sheets, templates,
// scripts), without a trailing separator: the program file's own folder in a
// build tree, the shared files folder of an install (see InstallLayout.h).
// Its files are found by appending "/" and a relative name.
QString programFolder();
// Path of a shipped file: programFolder() + "/" + relativeName.
QString besideProgram(const QString& relativeName);
// Points programFolder() elsewhere (tests); an empty path restores the default.
void setProgramFolder(const QString& folder);

} // namespace platform
