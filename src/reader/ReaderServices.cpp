// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ReaderServices.h"

#ifndef HEADLINER_HOME_URL
#define HEADLINER_HOME_URL ""
#endif

QString defaultHomeUrl()
{
    return QStringLiteral(HEADLINER_HOME_URL);
}
