// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// The feeds a web page names for itself: the addresses of the
// <link rel="alternate"> elements in its head whose type is an RSS, Atom or
// RDF feed type, resolved against the page (or its <base href>), http and
// https only, each once, in the order the page gives them. The page is read
// by the HTML parser with nothing loaded from outside; linear in its bytes.
QStringList feedAddressesOfPage(const QByteArray& html, const QUrl& page);

} // namespace platform
