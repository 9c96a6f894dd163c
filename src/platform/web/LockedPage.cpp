// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/LockedPage.h"

#include "platform/WebAddress.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/web/PageDialogs.h"
#include "platform/web/TemplateScheme.h"

#include <QCoreApplication>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform::web {
namespace {

// The engine's question for a page that wants to keep the user from leaving.
constexpr char kLeaveQuestion[] =
    "Are you sure you want to leave this page? Changes that you made may not be saved.";

} // namespace

LockedPage::LockedPage(QWebEngineProfile* profile, platform::desktop::BrowserOpener* opener,
                       QObject* parent)
    : QWebEnginePage(profile, parent)
    , opener_(opener)
    , dialogs_(new PageDialogs([this] { return QWebEngineView::forPage(this); }, this))
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);

    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { openElsewhere(request.requestedUrl()); });
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool) {
        clickInProgress_ = false;
        // A navigation that never replaced the template (refused later,
        // failed, no content) leaves the template shown: script off again.
        if (isTemplateUrl(url()))
            enter(Shown::Template);
    });
    denyPermissions();
}

void LockedPage::denyPermissions()
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
}

bool LockedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame) {
        // The template allows no frames at all; web pages keep theirs.
        return shown_ == Shown::WebPage
            && (isWebAddress(url) || url.scheme() == QLatin1String("about"));
    }
    // Only the program itself loads addresses (there is no address bar),
    // and going back or forward returns to what was accepted before.
    if (type == NavigationTypeTyped || type == NavigationTypeBackForward) {
        if (isTemplateUrl(url)) {
            enter(Shown::Template);
            return true;
        }
        if (!isWebAddress(url))
            return false;
        enter(Shown::WebPage);
        return true;
    }
    if (shown_ != Shown::WebPage)
        return acceptFromTemplate(url, type);
    if (!isWebAddress(url))
        return false;
    enter(Shown::WebPage);
    return true;
}

bool LockedPage::acceptFromTemplate(const QUrl& url, NavigationType type)
{
    if (!isWebAddress(url))
        return false;
    if (type == NavigationTypeLinkClicked) {
        clickInProgress_ = true;
        enter(Shown::WebPage);
        return true;
    }
    // A server's redirect of the clicked link; a meta refresh or any other
    // redirect without a click is refused.
    return type == NavigationTypeRedirect && clickInProgress_;
}

void LockedPage::enter(Shown shown)
{
    shown_ = shown;
    dialogs_->startPage();
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, shown == Shown::WebPage);
}

QWebEnginePage* LockedPage::createWindow(WebWindowType)
{
    // New windows are handled by openElsewhere: no page of ours opens one.
    return nullptr;
}

void LockedPage::javaScriptAlert(const QUrl& securityOrigin, const QString& message)
{
    dialogs_->notice(securityOrigin, message);
}

bool LockedPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& message)
{
    // The engine asks "leave this page?" for a page's beforeunload handler
    // through this same call, in these words: leaving is never held up.
    if (message == QCoreApplication::translate("QWebEnginePage", kLeaveQuestion))
        return true;
    dialogs_->question(securityOrigin, message);
    return false;
}

bool LockedPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString&,
                                  QString*)
{
    dialogs_->question(securityOrigin, message);
    return false;
}

void LockedPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                          const QString&)
{
    // The engine would log a page's console on standard error, control
    // characters and all; a reader has no use for it.
}

void LockedPage::openElsewhere(const QUrl& url)
{
    if (opener_ && isWebAddress(url))
        opener_->openUrl(url);
}

} // namespace platform::web
