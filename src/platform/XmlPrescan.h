#pragma once

#include <QByteArray>

namespace platform {

// What a quick lexical pass over untrusted bytes finds before they are parsed.
struct Prescan {
    int maxAttributes = 0;  // most attributes (namespace declarations included) in one start tag
    QByteArray rewritten;   // the bytes to parse when attribute values had to change; else empty
};

// Counts attributes per start tag and replaces undeclared HTML named entities
// in attribute values (&eacute; -> &#233;). The parser resolves such entities
// in text through its look-up callback, but inside attribute values it keeps
// only the first byte of what the callback returns. Comments, CDATA sections,
// processing instructions and declarations are passed over untouched.
Prescan prescanXml(const QByteArray& bytes);

} // namespace platform
