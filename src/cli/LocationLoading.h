// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/NewsReport.h"
#include "model/clsNews.h"

#include <QList>
#include <QStringList>

namespace cli {

// Adds each of `locations` once, in order, noting on standard error a
// location the collection already holds (letter case ignored).
void addLocations(model::LocationCollection& collection, const QStringList& locations);

struct LoadRun {
    bool allLoaded = false;
    QList<LocationFailure> failures;
};

// LoadAllChannels, with each location announced ("[2/3] LOCATION") and each
// failure described on standard error as it is found.
LoadRun loadAllReporting(model::clsNews& news);

} // namespace cli
