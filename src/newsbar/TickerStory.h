// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// One story of the ticker: the headline shown on the strip and the link a
// click on it opens (may be empty).
struct TickerStory {
    QString Headline;
    QString URL;

    friend bool operator==(const TickerStory&, const TickerStory&) = default;
};

// The bar's stories; label i of the strip shows story i.
using TickerNews = QList<TickerStory>;
