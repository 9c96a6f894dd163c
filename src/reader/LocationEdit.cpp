// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/LocationEdit.h"

#include "model/LocationKey.h"

#include <QSet>

namespace reader {
namespace {

// Locations compare as the list's keys do: without regard to letter case.
QSet<QString> keysOf(const QStringList& locations)
{
    QSet<QString> keys;
    keys.reserve(locations.size());
    for (const QString& location : locations)
        keys.insert(model::locationKey(location));
    return keys;
}

} // namespace

QStringList LocationEdit::appliedTo(const QStringList& current) const
{
    // The list is unchanged since the dialog opened: the user's list is taken whole, in the user's
    // order.
    if (current == before)
        return after;
    const QSet<QString> kept = keysOf(after);
    const QSet<QString> opened = keysOf(before);
    QStringList result;
    QSet<QString> listed;
    for (const QString& location : current) {
        const QString key = model::locationKey(location);
        // Removed means opened with but not left in. Current entries keep their order; of entries
        // sharing a key, only the first stays.
        const bool removedByUser = opened.contains(key) && !kept.contains(key);
        if (!removedByUser && !listed.contains(key)) {
            result.append(location);
            listed.insert(key);
        }
    }
    // Additions are those absent from the opened list, appended unless already present. Example:
    // before A,B; after B,C; current A,B,D gives B,D,C.
    for (const QString& location : after) {
        const QString key = model::locationKey(location);
        if (!opened.contains(key) && !listed.contains(key)) {
            result.append(location);
            listed.insert(key);
        }
    }
    return result;
}

} // namespace reader
