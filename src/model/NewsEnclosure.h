// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace model {

// A file an item carries (a podcast episode's audio, say), as the feed
// wrote it: its address, its media type and its length in bytes (a text,
// since feeds write anything there); type and length may be empty.
struct NewsEnclosure {
    QString url;
    QString type;
    QString length;

    bool operator==(const NewsEnclosure&) const = default;
};

using NewsEnclosures = QList<NewsEnclosure>;

} // namespace model
