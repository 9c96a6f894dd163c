// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model::ns {

// The RDF model and syntax namespace, declared for the prefix rdf.
inline const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
// The RSS 0.90 namespace: the default namespace of every channel and item we write.
inline const QString rss090 = QStringLiteral("http://my.netscape.com/rdf/simple/0.9/");

// Our own namespace, for what the day file keeps beyond the first format
// (the servers' validators, item dates and enclosures), declared for the
// prefix hl where it is used. The sheets in xsl/ write it as well.
inline const QString headliner = QStringLiteral("urn:x-headliner:day-file");

} // namespace model::ns
