// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/TickerStory.h"

#include <QList>
#include <QRect>

#include <functional>

// Where the headlines lie on the strip, in twips, measured from the strip's
// left edge. Label i shows story i; the layout is the whole row.
struct StripLayout {
    QList<int> lefts;
    QList<int> widths;
    int width = 0;   // the strip's width
    int height = 0;  // the strip's height
};

// Width of a headline's text in the labels' font, in twips.
using MeasureText = std::function<int(const QString&)>;

namespace strip {

inline constexpr int FirstLeft = 0;
inline constexpr int LabelTop = 10;
inline constexpr int Gap = 220;        // between one label's end and the next one's start
inline constexpr int TrailingRoom = 240;  // strip after the last label
inline constexpr int ExtraHeight = 60;    // strip height over the label height

} // namespace strip

// Lays the stories out one after the other; each label is exactly as wide as
// its text. Text is measured here and nowhere else.
StripLayout layOutStrip(const TickerNews& stories, const MeasureText& measure, int labelHeight);

// Label `index` in pixels, relative to the strip's own left edge: each edge
// is rounded to the nearest pixel, so that the labels keep their places on
// the strip whatever pixel the strip itself stands at.
QRect labelPixels(const StripLayout& layout, int index, int top, int height);

// The first label whose right edge, in pixels from the strip's left edge,
// lies beyond `x`; layout.lefts.size() when there is none. The labels follow
// each other with gaps between them, so this is a binary search.
int firstLabelEndingAfter(const StripLayout& layout, int x);
