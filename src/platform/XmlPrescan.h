// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSet>

namespace platform {

// Quick lexical passes over untrusted bytes before they are parsed. Each is
// linear in the bytes. Comments, CDATA sections, processing instructions and
// the document type declaration are passed over; only start tags are read.

// The most attributes (namespace declarations included) in one start tag.
int mostAttributesInOneTag(const QByteArray& bytes);

// The general entities the internal subset of the document type declaration
// declares, by name; parameter entities are not included.
QSet<QByteArray> declaredEntityNames(const QByteArray& bytes);

// The bytes with every undeclared HTML named entity in an attribute value
// replaced by its character reference (&eacute; -> &#233;), or an empty
// array when nothing had to change. The parser resolves such entities in
// text through its look-up callback, but inside attribute values it keeps
// only the first byte of what the callback returns.
QByteArray withHtmlEntitiesInAttributesAsCharacters(const QByteArray& bytes,
                                                    const QSet<QByteArray>& declared);

} // namespace platform
