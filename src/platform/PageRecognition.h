// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The name of the document's first element as written (prefix included),
// found lexically past a byte-order mark, blanks, the XML declaration,
// comments, processing instructions and a document type declaration; empty
// when the bytes hold no start tag there. Linear in the bytes.
QString rootElementName(const QByteArray& bytes);

// True for a Content-Type header value naming HTML (text/html, whatever its
// parameters or letter case).
bool isHtmlContentType(const QString& contentType);

} // namespace platform
