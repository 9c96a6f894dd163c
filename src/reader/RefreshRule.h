// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <cstdint>

// The automatic refresh rule: a download falls due once `refreshNewsMin`
// minutes have passed since `lastDownload` (0 minutes: at once). An unknown
// last download counts as long past.
bool isDownloadDue(const QDateTime& lastDownload, std::int32_t refreshNewsMin, const QDateTime& now);
