// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace cli {

// Exit statuses of every verb.
enum ExitStatus { Success = 0, Failure = 1, WrongUsage = 2 };

// Each verb gets the arguments that follow its name.
int runChannelVerb(const QStringList& arguments);
int runFetchVerb(const QStringList& arguments);
int runCacheVerb(const QStringList& arguments);
int runOpmlVerb(const QStringList& arguments);
int runDiscoverVerb(const QStringList& arguments);

// Prints the usage line of the verb so named (or the general one) on
// standard error and returns WrongUsage.
int usageError(const QString& verbName);

// Picks the verb named by the first argument and runs it; prints the verb
// list for --help and a usage line for anything it does not know.
int dispatch(const QStringList& arguments);

} // namespace cli
