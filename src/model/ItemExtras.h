#pragma once

#include "model/NewsEnclosure.h"
#include "platform/XmlNode.h"

#include <QString>

namespace model {

// An item's date and enclosures live in the normalised form and the day
// file as elements of our own namespace inside the item, written "hl:date"
// (the date as the feed wrote it) and "hl:enclosure" (attributes url, type,
// length), so that readers of the first format pass over them.

// Reads them from an "item" element; missing ones give an empty date and no
// enclosures.
void readItemExtras(const platform::XmlNode& item, QString& date, NewsEnclosures& enclosures);

// Appends them to an "item" element: nothing for an empty date or for no
// enclosures, so an item without them is written as before.
void writeItemExtras(platform::XmlNode item, const QString& date, const NewsEnclosures& enclosures);

} // namespace model
