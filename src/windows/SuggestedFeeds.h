// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace windows {

struct SuggestedFeed {
    QString name;
    QString url;
};

// The feeds offered in "Our Favourite Feeds", in the order shown: public
// RSS 2.0 and RSS 1.0 feeds of publishers that have kept them for years.
const QList<SuggestedFeed>& suggestedFeeds();

} // namespace windows
