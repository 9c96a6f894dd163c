// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model {

// A text that is equal for two keys exactly when the keyed collections hold
// them to be the same: case is folded one character at a time. The
// collections hash these, and so may anyone who must compare as they do.
inline QString locationKey(const QString& location)
{
    return location.toCaseFolded();
}

} // namespace model
