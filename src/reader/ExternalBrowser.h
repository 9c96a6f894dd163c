// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Folders.h"

#include <QByteArray>
#include <QString>

namespace platform::desktop {
class BrowserOpener;
}

namespace reader {

// Shows page texts in the user's default browser: an address as it is,
// page content as the page "tmp.htm" in the templates folder of the data
// folder of `folders`.
class ExternalBrowser {
public:
    ExternalBrowser(platform::desktop::BrowserOpener& opener, platform::Folders folders);

    void ShowInExternalBrowser(const QString& text);

    // The whole "tmp.htm" for page content: UTF-8, with the news pages'
    // policy and the template's style sheet, closed by CR LF.
    static QByteArray pageFileBytes(const QString& html);

private:
    platform::desktop::BrowserOpener& opener_;
    platform::Folders folders_;
};

} // namespace reader
