// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/NewsPrinting.h"

#include <QList>
#include <QString>

namespace model {
class clsNews;
}

namespace cli {

// A location that did not become a channel, with the failure recorded for it
// (number 0 and empty texts when the load failed without an error).
struct LocationFailure {
    QString location;
    FailureRecord record;
};

// Prints the collection's channels and the failures: one JSON object
// {"ok","channels","errors"}, or an outline on standard output.
void printNews(const model::clsNews& news, bool ok, const QList<LocationFailure>& failures, bool json);

} // namespace cli
