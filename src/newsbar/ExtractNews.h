// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/TickerStory.h"

// Cuts the ticker data file into stories. Every story after the first
// "STORY " is a "HEADLINE " keyword with its text up to the next line feed,
// then a "URL " keyword with its text up to the next line feed; the texts are
// kept exactly as found (a carriage return before the line feed stays).
// Success leaves the stories in file order followed by one empty story.
// Returns false for a malformed text; `tickerNews` then holds what was read
// up to the fault (at least one story).
bool ExtractNews(const QString& sIn, TickerNews& tickerNews);
