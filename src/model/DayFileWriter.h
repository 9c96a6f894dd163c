// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

class QIODevice;

namespace model {

// Writes the news in the first format to `device`, channel by channel and
// item by item as they are held, byte for byte what clsNews::Serialize's
// document would give when saved: a day file of 100,000 items costs no
// document tree to build and free. False when the device refused a write.
bool writeDayFile(const ChannelCollection& channels, QIODevice& device);

} // namespace model
