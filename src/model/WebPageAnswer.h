// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/NewsError.h"

#include <QByteArray>
#include <QString>

namespace model {

// True when what a location answered is a web page rather than a feed: its
// root element is `html` (in any letter case), or the server called it HTML
// and its root is not one a feed dialect has. Servers that send a real feed
// as text/html are common, so their feeds still load.
bool isWebPageAnswer(const QByteArray& bytes, const QString& contentType);

// The load failure for a page at `sLocation`: what it is, where, and the
// feed addresses the page names (resolved against `sPageUrl`, the address
// it came from after redirects), one a line.
NewsError webPageFailure(const QByteArray& bytes, const QString& sLocation, const QString& sPageUrl);

} // namespace model
