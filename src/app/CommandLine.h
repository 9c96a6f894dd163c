// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

namespace app {

// Help and version are answered before the application exists, so they
// need no display and load no platform. The exit status when the command
// line has been answered; nothing when the program is to start.
std::optional<int> answerWithoutDisplay(const QStringList& arguments);

// Once Qt has taken its own options (-platform, -style, ...) out of
// `arguments`, anything left but help and version is wrong usage: the exit
// status then, with the reason on standard error; nothing when the program
// is to start.
std::optional<int> rejectLeftovers(const QStringList& arguments);

// The program's arguments as the system gave them, before any Qt object.
QStringList argumentsOf(int argc, char** argv);

} // namespace app
