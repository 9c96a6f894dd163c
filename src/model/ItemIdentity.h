// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model {

class clsNewsItem;

// What names a story across downloads, cache loads and restarts: its link,
// else its guid (a long one cut to FullTitleLength), else where its channel
// was read from with its title (a newline cannot occur in a location, so the
// two cannot run together, nor pass for a guid, which the feeds' readers
// fold to one line).
QString itemIdentity(const clsNewsItem& item, const QString& channelLocation);

} // namespace model
