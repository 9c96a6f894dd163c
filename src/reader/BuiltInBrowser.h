// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebEngineView>

#include <chrono>
#include <functional>

class QWidget;

namespace platform {
class Folders;
}
namespace platform::desktop {
class BrowserOpener;
}

namespace reader {

// Makes the embedded browser's view under `parent`; on failure gives none
// and sets `error` to what went wrong.
using BrowserViewFactory = std::function<QWebEngineView*(QWidget* parent, QString& error)>;

// The real view: a locked-down page in the news profile of `folders`.
BrowserViewFactory webEngineViewFactory(platform::desktop::BrowserOpener* opener,
                                        const platform::Folders& folders);

// The reader's embedded browser: the view named "ie", created on first use
// and kept, showing page texts in the news template or web pages.
//
// Nothing here waits in a nested loop. Page content chosen while the
// template loads is kept, and only the latest one is placed when the load
// finishes (or when the wait's limit runs out).
//
// Back and forward (Alt+Left, Alt+Right, the mouse's side buttons) walk the
// view's history. The template's body is filled by us, not loaded: a
// return to a template in the history gets the page text it held again.
class BuiltInBrowser : public QObject {
    Q_OBJECT
public:
    explicit BuiltInBrowser(BrowserViewFactory factory, QObject* parent = nullptr);

    // The view, creating it under `parent` on first use. None when it cannot
    // be created; `error` then says why.
    QWebEngineView* ensureView(QWidget* parent, QString& error);
    QWebEngineView* view() const { return view_; }

    // An address navigates to it; page content goes into the template's body.
    void show(const QString& text);

    // Stops a navigation in progress. Page content waiting for the template
    // is dropped without a message: the user asked for the stop.
    void stopNavigation();

    // Walks the view's history, when there is somewhere to go.
    void goBack();
    void goForward();

    // How long a template load may take before the wait ends (30 s).
    void setLoadLimit(std::chrono::milliseconds limit);

signals:
    // A navigation started / finished: the stop button follows these.
    // Placing page content into the template emits neither.
    void navigationStarted();
    void navigationFinished();
    // Page content is in the template's body.
    void pagePlaced();
    // The template could not be loaded: no document of ours to place the
    // page into.
    void templateMissing();
    // The view's renderer ended abnormally before any page finished
    // loading: as good as a view that could not be created.
    void rendererFailed(const QString& description);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addHistoryKeys(QWebEngineView* view);
    bool historyButton(QEvent* event);
    void placeContent(const QString& html);
    void placeAgain();
    void loadTemplate();
    void onLoadFinished(bool ok);
    void endTemplateWait();
    bool templateReady() const;

    BrowserViewFactory factory_;
    QPointer<QWebEngineView> view_;
    QString pendingContent_;
    // The page text placed into each template of the view's history, by
    // the history entry's index.
    QHash<int, QString> placedTexts_;
    bool awaitingTemplate_ = false;
    bool templateLoaded_ = false;
    bool anyLoadFinished_ = false;
    QTimer loadLimit_;
};

} // namespace reader
