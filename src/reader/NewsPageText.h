// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

#include <QString>

namespace reader {

// True when the page text is an address to navigate to rather than page
// content: it begins with "http://" or "https://", letter case as written.
bool IsAddress(const QString& text);

// The page text for a channel or an item: an HTML fragment or, for an item
// with bGotoLink, the item's own link. Nothing (an empty text) for no
// object, or for GotoLink on an item without a web link.
//
// Feed HTML reaches the page only through the sanitiser (HtmlSanitizer.h),
// and every link through the address rule (WebAddress.h): relative links
// are read against the channel's link (itself read against the feed's
// location), a description's against its item's link. `itemChannel` is
// the channel of an item (unused for a channel).
QString BuildPageText(const model::NewsObject& obj, bool gotoLink,
                      const model::clsNewsChannel* itemChannel = nullptr);

// The object's own web link under the same address rule: an item's link
// read against its channel's, a channel's link read against its feed's
// location. Empty when it has none.
QString OwnLink(const model::NewsObject& obj, const model::clsNewsChannel* itemChannel = nullptr);

} // namespace reader
