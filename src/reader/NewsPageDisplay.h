// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/DesktopServices.h"
#include "reader/BuiltInBrowser.h"
#include "reader/ExternalBrowser.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace reader {

// The texts of the page display's messages.
QString templateMissingMessage();
QString browserCreationQuestion(const QString& errorDescription);

// Shows the reader's page texts: in the embedded browser, created on the
// first built-in display, or in the default browser when BrowserMode is 1.
// When the embedded browser cannot be made (or its renderer dies at once),
// the user is asked whether to use the default browser; Yes sets
// BrowserMode to 1 for the run, for the reader to store at close.
class NewsPageDisplay : public QObject {
    Q_OBJECT
public:
    // `window` is the reader window: parent of the view "ie", owner of the
    // messages, its caption their title. `folders` hold the template and
    // take the page file. `browserMode` is the reader's own field and must
    // outlive this object; `layout` runs the reader's layout.
    NewsPageDisplay(QWidget* window, const platform::desktop::DesktopServices& services,
                    const platform::Folders& folders, std::int32_t* browserMode, std::function<void()> layout,
                    BrowserViewFactory factory = {});

    // What the display holds while a message or question waits for the
    // user, so that its window is not deleted under it.
    using WaitHold = std::function<std::shared_ptr<void>()>;
    void setWaitHold(WaitHold hold) { waitHold_ = std::move(hold); }

    // Shows a page text (content or an address); an empty text shows nothing.
    void Show(const QString& text);

    // The embedded browser: its view once created, and the navigation
    // signals that drive the stop button.
    BuiltInBrowser& builtIn() { return builtIn_; }

private:
    void offerDefaultBrowser(const QString& text, const QString& errorDescription);
    QString caption() const;
    std::shared_ptr<void> holdWhileWaiting() const;

    QPointer<QWidget> window_;
    platform::desktop::DesktopServices services_;
    std::int32_t* browserMode_;
    std::function<void()> layout_;
    BuiltInBrowser builtIn_;
    ExternalBrowser external_;
    QString lastText_;
    bool asking_ = false;
    WaitHold waitHold_;
};

} // namespace reader
