// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlParseError.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct _xmlParserCtxt;

namespace platform {

// What the parse callbacks found that ends the parse with our own error.
struct ParseGuard {
    int errorCode = 0;
    QString reason;
    qint64 expanded = 0;  // bytes of entity text used so far, see kMaxEntityExpansion
};

// The bytes an untrusted document is parsed from: the raw bytes, or a copy
// with undeclared HTML entities in attribute values written as character
// references. Nothing, and `error` filled, when the document is refused
// before parsing because it would take long to parse.
std::optional<QByteArray> screenUntrustedBytes(const QByteArray& rawBytes, XmlParseError& error);

// Makes the parser declare, look up and expand entities within the limits of
// SafeXmlParser.h, recording a refusal in `guard` (which must outlive the
// parse), and drop libxml2's own messages.
void guardParser(_xmlParserCtxt* ctxt, ParseGuard& guard);

} // namespace platform
