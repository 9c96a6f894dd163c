// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"

#include <QList>
#include <QString>

namespace reader {

// Who asked for a download: the user hears of failures in a message box,
// the refresh timer only in the status bar, so that unattended refresh never
// waits for a click.
enum class DownloadOrigin { User, Timer };

// What one download came to, and how the reader tells it.
struct DownloadReport {
    DownloadOrigin origin = DownloadOrigin::User;
    QList<model::LoadFailure> failures;

    // "1 feed failed", "3 feeds failed"; empty when none failed.
    QString failureCount() const;
    // Every failed location with its error, for one message box.
    QString failureMessage() const;
};

} // namespace reader
