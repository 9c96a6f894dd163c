// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/ScriptRunner.h"

#include <QWidget>

void runScriptBesideProgram(const platform::desktop::DesktopServices& desktop, QWidget* window,
                            const QString& fileName)
{
    using platform::desktop::ScriptStart;
    const ScriptStart result = desktop.scripts->startBesideProgram(fileName);
    if (result == ScriptStart::Started)
        return;
    // Any result other than Started or Missing gets the could-not-be-started text.
    const QString text = result == ScriptStart::Missing
        ? QStringLiteral("\"%1\" was not found beside the program.").arg(fileName)
        : QStringLiteral("\"%1\" could not be started.").arg(fileName);
    // window is dereferenced for its title, so it must not be null; the message only informs, and
    // the caller learns nothing of the outcome.
    desktop.messages->exclamation(window, window->windowTitle(), text);
}
