// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

typedef unsigned char xmlChar;

namespace platform {

// UTF-8 bytes as libxml2 takes them.
inline const xmlChar* xmlChars(const QByteArray& bytes)
{
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

inline const xmlChar* xmlChars(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// The text of UTF-8 bytes taken from a document. Unlike QString::fromUtf8,
// a leading U+FEFF stays: inside a document it is a character of the text,
// not a byte-order mark.
QString textFromUtf8(std::string_view utf8);

// The five entities every XML document knows without declaring them.
inline bool isPredefinedEntity(std::string_view name)
{
    return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
}

// A name as written, split at its first colon: "rdf:about" gives the prefix
// "rdf" and the local name "about". A name without a prefix (or one that
// starts with a colon) has an empty prefix and is its own local name.
struct QualifiedName {
    QByteArray prefix;
    QByteArray local;
};
QualifiedName splitQualifiedName(const QString& qualifiedName);

// Whether XML 1.0 can hold the character (tab, line feed, carriage return,
// and everything from U+0020 on except the surrogates and U+FFFE, U+FFFF).
bool isXmlCharacter(char32_t c);
// The text with every character XML 1.0 cannot hold dropped.
QString withXmlCharactersOnly(const QString& text);

} // namespace platform
