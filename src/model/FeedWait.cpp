// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/FeedWait.h"

#include "model/CancelFlag.h"
#include "platform/DocumentFetch.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace model {

bool waitForFetch(platform::DocumentFetch& fetch)
{
    // A feed fetched ahead of its turn may be complete already; pending
    // events still get their turn, as they did while each feed was waited
    // for, so the window repaints its progress and a Stop is seen at once.
    QCoreApplication::processEvents();
    while (!fetch.isComplete()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (gbCancel) {
            fetch.abort();
            return false;
        }
    }
    return true;
}

} // namespace model
