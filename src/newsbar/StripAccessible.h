// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TickerStrip;

// Lets assistive technology see the headlines `strip` paints itself: the
// strip is offered as a group whose items are the headlines in view. Called
// once the strip is fully built: an interface Qt may have made for it while
// it was still a plain widget is replaced.
void makeStripAccessible(TickerStrip* strip);
