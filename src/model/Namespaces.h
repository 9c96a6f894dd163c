// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model::ns {

// Each name as bytes too, for the day file's writer, which writes bytes.

// The RDF model and syntax namespace, declared for the prefix rdf.
inline constexpr char rdfName[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline const QString rdf = QLatin1String(rdfName);
// The RSS 0.90 namespace: the default namespace of every channel and item we write.
inline constexpr char rss090Name[] = "http://my.netscape.com/rdf/simple/0.9/";
inline const QString rss090 = QLatin1String(rss090Name);

// Our own namespace, for what the day file keeps beyond the first format
// (the servers' validators, item dates and enclosures), declared for the
// prefix hl where it is used. The sheets in xsl/ write it as well.
inline constexpr char headlinerName[] = "urn:x-headliner:day-file";
inline const QString headliner = QLatin1String(headlinerName);

} // namespace model::ns
