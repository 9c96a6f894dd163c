// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/FeedStatuses.h"

#include "model/ChannelTitles.h"
#include "model/LocationKey.h"

#include <QHash>

namespace reader {

QList<windows::FeedStatus> feedStatuses(const model::ChannelCollection& shown,
                                        const QList<model::LoadFailure>& failures, const QStringList& locations)
{
    // Keyed by locationKey, as the lookup below is; a second failure for the same key replaces the
    // first.
    QHash<QString, QString> failed;
    for (const model::LoadFailure& failure : failures)
        failed.insert(model::locationKey(failure.location), failure.description);

    QList<windows::FeedStatus> statuses;
    statuses.reserve(locations.size());
    // One status per location, in the order given, duplicates included.
    for (const QString& location : locations) {
        const auto* channel = shown.find(location);
        // A stale channel's own reason wins over the download's failure; a location neither stale
        // nor failed gets an empty description from the hash's default value.
        const bool stale = channel && (*channel)->Stale();
        statuses.append({model::channelTitle(shown, location),
                         stale ? (*channel)->StaleReason() : failed.value(model::locationKey(location))});
    }
    return statuses;
}

} // namespace reader
