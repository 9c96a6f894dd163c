// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/NewsEnclosure.h"

#include <QString>
#include <QUrl>

namespace reader {

// An item's date as a page shows it: in the user's locale when the feed
// wrote an RFC 822 or ISO 8601 date, else as written; escaped as text.
QString itemDateHtml(const QString& date);

// One line per enclosure: a link to its web address (a relative one read
// against `base`; any other address is shown as text), then the type and the
// size where the feed gave them; every text from the feed escaped.
QString enclosuresHtml(const model::NewsEnclosures& enclosures, const QUrl& base);

} // namespace reader
