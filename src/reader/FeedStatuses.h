// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"
#include "windows/FeedStatus.h"

#include <QList>
#include <QStringList>

namespace reader {

// The statuses of `locations` as the reader knows them: the title of the
// channel shown for each, and the failure of its last download, whether its
// channel was kept from before (stale) or none could be read at all
// (`failures`, those of the last download).
QList<windows::FeedStatus> feedStatuses(const model::ChannelCollection& shown,
                                        const QList<model::LoadFailure>& failures, const QStringList& locations);

} // namespace reader
