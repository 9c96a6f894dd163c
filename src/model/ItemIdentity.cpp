// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ItemIdentity.h"

#include "model/clsNewsItem.h"
#include "platform/PlainText.h"

namespace model {

QString itemIdentity(const clsNewsItem& item, const QString& channelLocation)
{
    const QString link = item.URL().trimmed();
    if (!link.isEmpty())
        return link;
    // Cut as a title is: a feed can send a guid of any size, and the
    // identity is kept in the read-state file.
    const QString guid = platform::shortened(item.Guid().trimmed(), platform::FullTitleLength);
    if (!guid.isEmpty())
        return guid;
    return channelLocation + QLatin1Char('\n') + item.Title().trimmed();
}

} // namespace model
