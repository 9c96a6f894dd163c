// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/NewsPageDisplay.h"

#include <QWebEngineView>

namespace reader {

using platform::desktop::MessageAnswer;
using platform::desktop::MessageIcon;

QString templateMissingMessage()
{
    return QStringLiteral("Cannot load news template.\r\n"
                          "Create default news template and place into /templates folder.");
}

QString browserCreationQuestion(const QString& errorDescription)
{
    return QStringLiteral("Cannot create web browser control.\r\n"
                          "You might not have Qt WebEngine installed.\r\n")
        + errorDescription + QStringLiteral("\r\nWould you like to open the default browser?");
}

// Parented to the window, so the display goes with it. Without a factory, the real web engine view
// is made, opening links through the services' browser opener.
NewsPageDisplay::NewsPageDisplay(QWidget* window,
                                 const platform::desktop::DesktopServices& services,
                                 const platform::Folders& folders, std::int32_t* browserMode, std::function<void()> layout,
                                 BrowserViewFactory factory)
    : QObject(window)
    , window_(window)
    , services_(services)
    , browserMode_(browserMode)
    , layout_(std::move(layout))
    , builtIn_(factory ? std::move(factory) : webEngineViewFactory(services.browser, folders))
    , external_(*services.browser, folders)
{
    connect(&builtIn_, &BuiltInBrowser::templateMissing, this, [this] {
        // The hold lives as long as the message box waits, keeping the window from being deleted
        // under it.
        const auto hold = holdWhileWaiting();
        services_.messages->exclamation(window_, caption(), templateMissingMessage());
    });
    connect(&builtIn_, &BuiltInBrowser::rendererFailed, this, [this](const QString& description) {
        // The text is the last one passed to Show, so a Yes shows that page in the default
        // browser.
        offerDefaultBrowser(lastText_, description);
    });
}

void NewsPageDisplay::Show(const QString& text)
{
    if (text.isEmpty())
        return;
    // Kept before the mode is checked, so a later renderer failure can still offer this text.
    lastText_ = text;
    // In mode 1 the embedded view is never created.
    if (*browserMode_ == 1) {
        external_.ShowInExternalBrowser(text);
        return;
    }
    QString error;
    // Created under the window on the first call; later calls return the kept view.
    QWebEngineView* view = builtIn_.ensureView(window_, error);
    if (!view) {
        offerDefaultBrowser(text, error);
        return;
    }
    // The view is shown and laid out before the text is given, so it has its place in the window
    // first.
    view->setVisible(true);
    if (layout_)
        layout_();
    builtIn_.show(text);
}

void NewsPageDisplay::offerDefaultBrowser(const QString& text, const QString& errorDescription)
{
    // The question waits for the user while events run; a second failing
    // display meanwhile does not stack another one.
    if (asking_)
        return;
    asking_ = true;
    const auto hold = holdWhileWaiting();
    const MessageAnswer answer = services_.messages->question(
        window_, caption(), browserCreationQuestion(errorDescription), MessageIcon::Exclamation);
    asking_ = false;
    // Any answer but Yes leaves the mode as it was and shows nothing.
    if (answer != MessageAnswer::Yes)
        return;
    *browserMode_ = 1;
    external_.ShowInExternalBrowser(text);
}

std::shared_ptr<void> NewsPageDisplay::holdWhileWaiting() const
{
    // With no wait hold set, nothing is held.
    return waitHold_ ? waitHold_() : nullptr;
}

QString NewsPageDisplay::caption() const
{
    // Once the window is gone, the messages get an empty title.
    return window_ ? window_->windowTitle() : QString();
}

} // namespace reader
