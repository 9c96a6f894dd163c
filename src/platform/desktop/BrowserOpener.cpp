// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/BrowserOpener.h"

#include <QDesktopServices>

namespace platform::desktop {
namespace {

class SystemBrowser final : public BrowserOpener {
public:
    // The result is not looked at: an address that cannot be opened leaves no trace.
    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

} // namespace

BrowserOpener& systemBrowser()
{
    static SystemBrowser browser;
    return browser;
}

} // namespace platform::desktop
