// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWebEnginePage>

namespace platform::desktop {
class BrowserOpener;
}

namespace platform::web {

class PageDialogs;

// The page of the embedded browser. While it shows the news template, feed
// markup sits in it: script is off and nothing navigates but a link the
// user clicked to an http or https address. Back and forward lead to the
// template or to web pages, each taking its own rules. A real web page (an address the
// program loads, or a followed link) runs with script on, and may go to
// http and https addresses only. New windows open in the default browser,
// permission requests are denied. Nothing a page's script does waits for the
// user: its dialogs are shown without blocking (PageDialogs), a question
// asked on leaving the page is answered "leave", and what it writes to its
// console goes nowhere.
class LockedPage final : public QWebEnginePage {
    Q_OBJECT
public:
    LockedPage(QWebEngineProfile* profile, platform::desktop::BrowserOpener* opener,
               QObject* parent = nullptr);

    // True from the moment a load of the template is accepted until a
    // navigation away from it is.
    bool showsTemplate() const { return shown_ == Shown::Template; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceId) override;

private:
    enum class Shown { Nothing, Template, WebPage };

    bool acceptFromTemplate(const QUrl& url, NavigationType type);
    void enter(Shown shown);
    void openElsewhere(const QUrl& url);
    void denyPermissions();

    platform::desktop::BrowserOpener* opener_;
    PageDialogs* dialogs_;
    Shown shown_ = Shown::Nothing;
    // A link click from the template was accepted and has not finished
    // loading: its server redirects belong to it.
    bool clickInProgress_ = false;
};

} // namespace platform::web
