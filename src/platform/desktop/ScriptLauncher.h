// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform::desktop {

enum class ScriptStart { Started, Missing, Failed };

// Starts a shell script that lies beside the program, without waiting for it.
// Tests replace it to see which scripts were asked for.
class ScriptLauncher {
public:
    virtual ~ScriptLauncher() = default;
    virtual ScriptStart startBesideProgram(const QString& fileName) = 0;
};

// Runs the script with /bin/sh, detached, in the program folder.
ScriptLauncher& systemScriptLauncher();

} // namespace platform::desktop
