#include "newsbar/StripLayout.h"

StripLayout layOutStrip(const TickerNews& stories, const MeasureText& measure, int labelHeight)
{
    StripLayout layout;
    layout.height = labelHeight + strip::ExtraHeight;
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
