// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DeferredUnload.h"

#include <QObject>

namespace platform::desktop {

void DeferredUnload::request()
{
    // A repeated request is ignored, so deleteLater is scheduled at most once.
    if (requested_)
        return;
    requested_ = true;
    if (calls_ == 0)
        owner_->deleteLater();
}

void DeferredUnload::leave()
{
    // The last Call to end schedules the deletion, provided a request came while calls were
    // running.
    if (--calls_ == 0 && requested_)
        owner_->deleteLater();
}

} // namespace platform::desktop
