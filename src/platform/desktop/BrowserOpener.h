// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

namespace platform::desktop {

// Opens an address in the user's default web browser. Tests replace it with
// a recorder so that no browser starts.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// The desktop's default browser.
BrowserOpener& systemBrowser();

} // namespace platform::desktop
