// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlDocument.h"

#include <QByteArray>
#include <QString>

struct _xmlDoc;

namespace platform {

// Limits of what an untrusted document may declare or contain.
inline constexpr int kMaxEntityLength = 64;        // characters of one entity's replacement text
inline constexpr int kMaxAttributesPerElement = 1000;
// Bytes of entity text one document may expand into, all references
// together: as much as the largest feed a transfer accepts. A reference the
// parser has to keep as a node in the tree counts as kReferenceNodeCost at
// least, so the budget bounds the tree as well as the text.
inline constexpr qint64 kMaxEntityExpansion = 16 * 1024 * 1024;
inline constexpr qint64 kReferenceNodeCost = 256;

struct ParseOutcome {
    _xmlDoc* doc = nullptr;  // owned by the caller; null on failure
    XmlParseError error;
};

// Parses untrusted bytes: no network, no external entities or DTDs, entity
// declarations and their expansion limited (see above), undeclared HTML
// named entities resolved offline, documents that would take long to parse
// refused up front.
ParseOutcome parseUntrustedXml(const QByteArray& bytes, const QString& url);

} // namespace platform
