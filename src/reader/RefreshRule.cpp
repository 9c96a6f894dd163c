// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/RefreshRule.h"

bool isDownloadDue(const QDateTime& lastDownload, std::int32_t refreshNewsMin, const QDateTime& now)
{
    if (!lastDownload.isValid())
        return true;
    // Minutes widen to 64 bits before times 60. A download is due only strictly afterwards: with
    // 10 minutes, exactly 600 s later is not yet due.
    return lastDownload.addSecs(std::int64_t(refreshNewsMin) * 60) < now;
}
