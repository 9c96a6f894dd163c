// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/StripLayout.h"

#include "platform/desktop/Twips.h"


using platform::desktop::twipsRect;
using platform::desktop::twipsToPixels;

StripLayout layOutStrip(const TickerNews& stories, const MeasureText& measure, int labelHeight)
{
    StripLayout layout;
    layout.height = labelHeight + strip::ExtraHeight;
    layout.lefts.reserve(stories.size());
    layout.widths.reserve(stories.size());
    int left = strip::FirstLeft;
    for (const TickerStory& story : stories) {
        if (!layout.lefts.isEmpty())
            left = layout.lefts.last() + layout.widths.last() + strip::Gap;
        layout.lefts.append(left);
        layout.widths.append(measure(story.Headline));
    }
    if (!layout.lefts.isEmpty())
        layout.width = layout.lefts.last() + layout.widths.last() + strip::TrailingRoom;
    return layout;
}

QRect labelPixels(const StripLayout& layout, int index, int top, int height)
{
    return twipsRect(layout.lefts[index], top, layout.widths[index], height);
}

int firstLabelEndingAfter(const StripLayout& layout, int x)
{
    const int count = int(layout.lefts.size());
    // Right edges grow with the index, so "ends at or before x" holds for a
    // leading run of labels and for none after it.
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (twipsToPixels(double(layout.lefts[middle]) + layout.widths[middle]) <= x)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}
