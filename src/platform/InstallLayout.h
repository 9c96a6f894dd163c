// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// An installed program keeps its shared files (style sheets, templates,
// scripts) in a folder of its own at a fixed path relative to the folder of
// the program file, set when the program is built; a build tree has no such
// folder there. That relative place, not an absolute prefix, tells the two
// apart, so an installed tree may move and a build tree may lie anywhere.

// The relative path from the program file's folder to the shared files
// folder of an install, e.g. "../../share/headliner".
QString sharedFilesFromProgram();
// The shared files folder of an install whose program file lies in
// `executableFolder`; empty when that folder is not part of an install.
QString installedFilesFolderFor(const QString& executableFolder);
// The same for this program; empty when it runs from its build tree.
QString installedFilesFolder();

} // namespace platform
