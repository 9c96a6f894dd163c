// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/TickerStory.h"

namespace model {
class clsNews;
}

// The headlines the bar scrolls when it shows the user's own feeds.
namespace tickerheadlines {

inline constexpr int PerChannel = 5;
inline constexpr int InAll = 50;

// The newest titled items of every channel (a feed lists its newest first):
// the first of each channel, then the second of each, and so on, up to
// PerChannel of one channel and InAll in all, so that every channel gets its
// turn before one fills the bar. Each headline is the title as text (markup
// left out, references decoded), cut to platform::ShownTitleLength; items
// whose title shows nothing are passed over.
TickerNews newestHeadlines(const model::clsNews& news);

} // namespace tickerheadlines
