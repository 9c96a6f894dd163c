// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/DesktopServices.h"

#include <QWidget>

// The welcome window of the very first start. "Next >>" runs the set-up
// script and hands over to the tutorial; closing it only closes it.
class firstrun : public QWidget {
    Q_OBJECT
public:
    explicit firstrun(platform::desktop::DesktopServices desktop, QWidget* parent = nullptr);

    void Command1_Click();

signals:
    // The user went on; the tutorial window is to be shown.
    void nextRequested();

private:
    platform::desktop::DesktopServices desktop_;
};
