// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/RootSandbox.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace platform::web {
namespace {

const char* const SandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";

} // namespace

// For example, effective user 0 with the variable unset gives true; user 0 with it set gives
// false, so the user's choice stands.
bool sandboxMustBeOff(uid_t effectiveUser, bool userChose)
{
    return effectiveUser == 0 && !userChose;
}

bool turnSandboxOffForRoot()
{
    if (!sandboxMustBeOff(geteuid(), qEnvironmentVariableIsSet(SandboxVariable)))
        return false;
    // The value goes into this process's environment, where the engine reads it once it starts;
    // this is why the call must come before the application exists.
    qputenv(SandboxVariable, QByteArrayLiteral("1"));
    return true;
}

void reportSandboxOff()
{
    // The notice goes straight to standard error as a single line.
    std::fputs("headliner: running as root, so web pages run without the browser sandbox;"
               " start Headliner as an ordinary user to keep it\n",
               stderr);
}

} // namespace platform::web
