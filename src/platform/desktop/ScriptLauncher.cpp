// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/ScriptLauncher.h"

#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QProcess>

namespace platform::desktop {
namespace {

class ShellScriptLauncher final : public ScriptLauncher {
public:
    ScriptStart startBesideProgram(const QString& fileName) override
    {
        // besideProgram gives the script's full path next to the program.
        const QString path = platform::besideProgram(fileName);
        // When the path is not a regular file, no process is tried and the answer is Missing.
        if (!QFileInfo(path).isFile())
            return ScriptStart::Missing;
        // The script is handed to /bin/sh as its argument, so it needs no execute permission, and
        // it runs in the program folder without being waited for.
        const bool started = QProcess::startDetached(QStringLiteral("/bin/sh"), {path},
                                                     platform::programFolder());
        // Failed means a file was there but the process could not be started.
        return started ? ScriptStart::Started : ScriptStart::Failed;
    }
};

} // namespace

ScriptLauncher& systemScriptLauncher()
{
    static ShellScriptLauncher launcher;
    return launcher;
}

} // namespace platform::desktop
