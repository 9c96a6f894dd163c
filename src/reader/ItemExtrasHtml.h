#pragma once

#include "model/NewsEnclosure.h"

#include <QString>

namespace reader {

// An item's date as a page shows it: in the user's locale when the feed
// wrote an RFC 822 or ISO 8601 date, else as written; escaped as text.
QString itemDateHtml(const QString& date);

// One line per enclosure: a link to an http or https address (any other is
// shown as text), then the type and the size where the feed gave them; every
// text from the feed escaped.
QString enclosuresHtml(const model::NewsEnclosures& enclosures);

} // namespace reader
