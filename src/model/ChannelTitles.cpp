// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ChannelTitles.h"

#include "platform/PlainText.h"

namespace model {

// A location that no channel came from gives an empty text.
QString channelTitle(const ChannelCollection& channels, const QString& location)
{
    // find gives a pointer to the stored entry, which is dereferenced once more to reach the
    // channel itself.
    const auto* channel = channels.find(location);
    return channel ? platform::displayText((*channel)->Title(), platform::FullTitleLength) : QString();
}

QString titleOrLocation(const QString& title, const QString& location)
{
    // Trimming first means a title of only spaces counts as blank. A non-blank title comes back
    // without its surrounding spaces.
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? location : trimmed;
}

} // namespace model
