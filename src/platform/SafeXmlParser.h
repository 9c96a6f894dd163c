#pragma once

#include "platform/XmlDocument.h"

#include <QByteArray>
#include <QString>

struct _xmlDoc;

namespace platform {

// Limits of what an untrusted document may declare or contain.
inline constexpr int kMaxEntityLength = 64;        // characters of one entity's replacement text
inline constexpr int kMaxAttributesPerElement = 1000;

struct ParseOutcome {
    _xmlDoc* doc = nullptr;  // owned by the caller; null on failure
    XmlParseError error;
};

// Parses untrusted bytes: no network, no external entities or DTDs, entity
// declarations limited (see above), undeclared HTML named entities resolved
// offline, documents that would take long to parse refused up front.
ParseOutcome parseUntrustedXml(const QByteArray& bytes, const QString& url);

} // namespace platform
