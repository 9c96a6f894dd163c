#pragma once

#include <QString>

namespace model {

class clsNewsItem;

// What names a story across downloads, cache loads and restarts: its link,
// or, for an item without one, where its channel was read from with its
// title (a newline cannot occur in a location, so the two cannot run together).
QString itemIdentity(const clsNewsItem& item, const QString& channelLocation);

} // namespace model
