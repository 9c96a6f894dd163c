#pragma once

#include <QByteArray>
#include <QString>

namespace platform::desktop {
class BrowserOpener;
}

namespace reader {

// Shows page texts in the user's default browser: an address as it is,
// page content as the page "tmp.htm" in the templates folder.
class ExternalBrowser {
public:
    explicit ExternalBrowser(platform::desktop::BrowserOpener& opener);

    void ShowInExternalBrowser(const QString& text);

    // The whole "tmp.htm" for page content: UTF-8, with the news pages'
    // policy and the template's style sheet, closed by CR LF.
    static QByteArray pageFileBytes(const QString& html);

private:
    platform::desktop::BrowserOpener& opener_;
};

} // namespace reader
