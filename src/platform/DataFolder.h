// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace platform {

// Where the program keeps the files it writes and reads back (the day files,
// the first-start marker, the page "templates/tmp.htm", the bar's own ticker
// file): for an installed program, wherever installed, always the per-user
// data folder; for a program run from its build tree, its own folder when
// that takes files, otherwise the per-user data folder too.
// The relative names are the same in both. Every writer and reader of these
// files asks here, so the program finds what it wrote.
QString dataFolder();
// The same rule for a given program folder (the reader's tests point it elsewhere).
QString dataFolderFor(const QString& programFolder);
// dataFolder() + "/" + relativeName. The folders on the way are not created.
QString dataPath(const QString& relativeName);

// Whether files can be created in `folder`. The default check creates and
// removes a file there, which tells the truth for every user, root included,
// where permission bits alone would not.
using FolderCheck = std::function<bool(const QString& folder)>;
bool folderTakesFiles(const QString& folder);
// Replaces the check (tests: a read-only program folder, even when running as
// root); an empty check restores folderTakesFiles.
void setFolderCheck(FolderCheck check);

} // namespace platform
