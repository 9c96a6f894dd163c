// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/DesktopServices.h"

#include <QString>

class QWidget;

// Starts a script beside the program for `window`. A script that is missing
// or cannot be started is no failure: the user is told in a message box
// titled with the window's caption, and the window goes on.
void runScriptBesideProgram(const platform::desktop::DesktopServices& desktop, QWidget* window,
                            const QString& fileName);
