// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

#include <QString>

namespace model {

// The title of the channel loaded from `location` (letter case aside, as
// the collections compare), as text a window or a list shows
// (platform::displayText); empty when no channel of `channels` came from it.
QString channelTitle(const ChannelCollection& channels, const QString& location);

// What names a feed in a list of feeds: its title, or its location when the
// title is blank.
QString titleOrLocation(const QString& title, const QString& location);

} // namespace model
