// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct _xmlDoc;

namespace platform {

struct TransformOutcome {
    _xmlDoc* doc = nullptr;  // owned by the caller; null on failure
    QString error;
};

// Applies the style sheet held in `styleSheet` (left untouched) to `input`.
// The sheet may not read or write files, create folders or use the network:
// an attempt fails the transformation. No extension functions are registered.
TransformOutcome transformWithStyleSheet(_xmlDoc* input, _xmlDoc* styleSheet);

} // namespace platform
