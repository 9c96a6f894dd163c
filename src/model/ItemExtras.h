// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/NewsEnclosure.h"
#include "platform/XmlNode.h"

#include <QString>

namespace model {

// An item's guid, date and enclosures live in the normalised form and the
// day file as elements of our own namespace inside the item, written
// "hl:guid" (the feed's own name for the item: RSS guid, RDF rdf:about,
// Atom id), "hl:date" (the date as the feed wrote it) and "hl:enclosure"
// (attributes url, type, length), so that readers of the first format pass
// over them.
struct ItemExtras {
    QString guid;
    QString date;
    NewsEnclosures enclosures;
};

// Reads them from an "item" element; missing ones give an empty guid or
// date and no enclosures.
ItemExtras readItemExtras(const platform::XmlNode& item);

// Appends them to an "item" element: nothing for an empty guid or date or
// for no enclosures, so an item without them is written as before.
void writeItemExtras(platform::XmlNode item, const ItemExtras& extras);

} // namespace model
