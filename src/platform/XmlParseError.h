// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// What went wrong with the last fetch, parse or transformation. A zero
// errorCode means no error. Codes are libxml2's for XML errors, or one of
// platform::errc for transfer, safety and transformation failures.
struct XmlParseError {
    int errorCode = 0;
    QString url;
    QString reason;
    QString srcText;
};

} // namespace platform
