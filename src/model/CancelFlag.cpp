// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/CancelFlag.h"

#include <QAbstractEventDispatcher>

namespace model {

CancelFlag gbCancel;

void CancelFlag::set()
{
    set_.store(true);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

} // namespace model
