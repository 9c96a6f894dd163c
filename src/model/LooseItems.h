// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlNode.h"

namespace model {

// Moves the "item" elements written beside the channels (RSS 0.90 and 1.0
// put them there, and so do some RSS 0.91 feeds) into the nearest "channel"
// before them; items before every channel go to the first channel, ahead of
// its own items. Names are compared without their prefix, as the style
// sheets do. One pass over the root's children, so that the style sheets
// only ever look inside a channel, which keeps them linear in the document.
void nestLooseItems(platform::XmlNode root);

} // namespace model
