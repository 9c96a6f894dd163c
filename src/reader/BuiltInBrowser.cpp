// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/BuiltInBrowser.h"

#include "platform/Folders.h"
#include "platform/web/BodyScript.h"
#include "platform/web/LockedPage.h"
#include "platform/web/NewsProfile.h"
#include "platform/web/TemplateScheme.h"
#include "reader/NewsPageText.h"

#include <QAction>
#include <QChildEvent>
#include <QMouseEvent>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace reader {

using namespace std::chrono_literals;

BrowserViewFactory webEngineViewFactory(platform::desktop::BrowserOpener* opener,
                                        const platform::Folders& folders)
{
    return [opener, folders](QWidget* parent, QString&) -> QWebEngineView* {
        auto* view = new QWebEngineView(parent);
        view->setPage(new platform::web::LockedPage(platform::web::newsProfile(folders), opener, view));
        return view;
    };
}

BuiltInBrowser::BuiltInBrowser(BrowserViewFactory factory, QObject* parent)
    : QObject(parent)
    , factory_(std::move(factory))
{
    loadLimit_.setSingleShot(true);
    loadLimit_.setInterval(30s);
    connect(&loadLimit_, &QTimer::timeout, this, [this] {
        // The template never came: whatever the view still shows is not
        // ours to fill, so the page is dropped.
        stopNavigation();
        emit templateMissing();
    });
}

void BuiltInBrowser::setLoadLimit(std::chrono::milliseconds limit)
{
    loadLimit_.setInterval(limit);
}

QWebEngineView* BuiltInBrowser::ensureView(QWidget* parent, QString& error)
{
    if (view_)
        return view_;
    QWebEngineView* view = factory_(parent, error);
    if (!view)
        return nullptr;
    view->setObjectName(QStringLiteral("ie"));
    view_ = view;
    addHistoryKeys(view);
    connect(view, &QWebEngineView::loadStarted, this, [this] {
        templateLoaded_ = false;
        emit navigationStarted();
    });
    connect(view, &QWebEngineView::loadFinished, this, &BuiltInBrowser::onLoadFinished);
    connect(view, &QWebEngineView::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus || anyLoadFinished_)
                    return;
                emit rendererFailed(tr("The page renderer ended (status %1, exit code %2).")
                                        .arg(static_cast<int>(status))
                                        .arg(exitCode));
            });
    return view;
}

void BuiltInBrowser::addHistoryKeys(QWebEngineView* view)
{
    auto* back = new QAction(tr("Back"), view);
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QAction::triggered, this, &BuiltInBrowser::goBack);
    auto* forward = new QAction(tr("Forward"), view);
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(forward, &QAction::triggered, this, &BuiltInBrowser::goForward);
    view->addActions({back, forward});
    // The mouse reaches the widget the engine renders into, a child made
    // when the first page loads: each child is watched as it comes.
    view->installEventFilter(this);
    for (QObject* child : view->children())
        child->installEventFilter(this);
}

bool BuiltInBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (view_ && watched == view_.data() && event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    else if (historyButton(event))
        return true;
    return QObject::eventFilter(watched, event);
}

// The side buttons act on release, as a click does; their press is taken
// too so that the page sees neither.
bool BuiltInBrowser::historyButton(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton)
        return false;
    if (event->type() == QEvent::MouseButtonRelease)
        button == Qt::BackButton ? goBack() : goForward();
    return true;
}

void BuiltInBrowser::goBack()
{
    if (view_ && view_->history()->canGoBack())
        view_->back();
}

void BuiltInBrowser::goForward()
{
    if (view_ && view_->history()->canGoForward())
        view_->forward();
}

void BuiltInBrowser::show(const QString& text)
{
    if (!view_ || text.isEmpty())
        return;
    if (IsAddress(text)) {
        // The address is the latest choice: content waiting for the
        // template is dropped.
        awaitingTemplate_ = false;
        loadLimit_.stop();
        pendingContent_.clear();
        view_->load(QUrl(text));
        return;
    }
    if (templateReady()) {
        placeContent(text);
        return;
    }
    pendingContent_ = text;
    if (!awaitingTemplate_)
        loadTemplate();
}

void BuiltInBrowser::stopNavigation()
{
    awaitingTemplate_ = false;
    loadLimit_.stop();
    pendingContent_.clear();
    if (view_)
        view_->stop();
}

bool BuiltInBrowser::templateReady() const
{
    return templateLoaded_ && !awaitingTemplate_ && platform::web::isTemplateUrl(view_->url());
}

void BuiltInBrowser::loadTemplate()
{
    awaitingTemplate_ = true;
    loadLimit_.start();
    view_->load(platform::web::templateUrl());
}

void BuiltInBrowser::onLoadFinished(bool ok)
{
    const bool onTemplate = platform::web::isTemplateUrl(view_->url());
    templateLoaded_ = ok && onTemplate;
    anyLoadFinished_ = anyLoadFinished_ || ok;
    emit navigationFinished();
    // A load that the template's replaced (an earlier page) does not end
    // the wait; the template's own end, good or bad, does.
    if (awaitingTemplate_ && onTemplate)
        endTemplateWait();
    else if (templateLoaded_)
        placeAgain();
}

// A template loaded without a wait of ours came from the history (or a
// reload): its body is empty again.
void BuiltInBrowser::placeAgain()
{
    const QString html = placedTexts_.value(view_->history()->currentItemIndex());
    if (!html.isEmpty())
        placeContent(html);
}

void BuiltInBrowser::endTemplateWait()
{
    awaitingTemplate_ = false;
    loadLimit_.stop();
    const QString html = std::exchange(pendingContent_, QString());
    // A template that failed to load leaves the engine's error page, which
    // has neither the template's policy nor its style: not ours to fill.
    if (!templateLoaded_) {
        emit templateMissing();
        return;
    }
    placeContent(html);
}

void BuiltInBrowser::placeContent(const QString& html)
{
    placedTexts_.insert(view_->history()->currentItemIndex(), html);
    QPointer<BuiltInBrowser> self(this);
    view_->page()->runJavaScript(platform::web::replaceBodyScript(html),
                                 QWebEngineScript::ApplicationWorld,
                                 [self](const QVariant& placed) {
                                     if (!self)
                                         return;
                                     if (placed.toBool())
                                         emit self->pagePlaced();
                                     else
                                         emit self->templateMissing();
                                 });
}

} // namespace reader
