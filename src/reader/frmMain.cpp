// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/frmMain.h"

#include "model/GeneralDate.h"
#include "model/NewsError.h"
#include "newsbar/TickerFile.h"
#include "platform/FreedMemory.h"
#include "platform/WebAddress.h"
#include "platform/desktop/ApplicationTitle.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "platform/desktop/Twips.h"
#include "platform/desktop/WindowPlacement.h"
#include "reader/DayFiles.h"
#include "reader/FeedStatuses.h"
#include "reader/NewsPageDisplay.h"
#include "reader/NewsPageText.h"
#include "reader/ReaderStatusBar.h"
#include "reader/ReaderToolbar.h"
#include "reader/RefreshRule.h"
#include "reader/TickerHeadlines.h"
#include "windows/FrmOurFeeds.h"
#include "windows/SettingsOptions.h"
#include "windows/frmSearch.h"
#include "windows/frmSettings.h"


#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QWindow>

using namespace platform::desktop;

namespace {

const QString locationsSection = QStringLiteral("Locations");

constexpr int ClientWidth = 9645;   // twips
constexpr int ClientHeight = 6885;
constexpr int ToolbarHeight = 540;
constexpr int StatusBarHeight = 255;
constexpr int ProgressInset = 40;   // the progress bar's gap above and below, in the status bar

QString firstCaption(const QString& homeUrl)
{
    const QString title = applicationTitle();
    return homeUrl.isEmpty() ? title : title + QStringLiteral(" - ") + homeUrl;
}

} // namespace

frmMain::frmMain(ReaderServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      store_(services_.settingsFile.isEmpty() ? platform::SettingsStore::userFilePath() : services_.settingsFile),
      readState_(platform::ReadState::besideSettings(store_.filePath()), services_.now),
      moNews_(std::make_unique<model::clsNews>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(firstCaption(services_.homeUrl));
    setFont(tahoma());
    resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    centreOnScreen(this);
    published_.setReadState(&readState_);
    buildControls();
    download_ = new reader::NewsDownload(*moNews_, this);
    connectDownload();
    attachSharedSettings();
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    tbrMenu_ = new ReaderToolbar(this);
    connect(tbrMenu_, &ReaderToolbar::buttonClicked, this, &frmMain::ButtonClick);
    connect(tbrMenu_, &ReaderToolbar::buttonMenuClicked, this, &frmMain::ButtonMenuClick);
    stbStatus_ = new ReaderStatusBar(this);
    pbrProgress_ = new QProgressBar(this);
    pbrProgress_->setObjectName(QStringLiteral("pbrProgress"));
    pbrProgress_->setTextVisible(false);
    pbrProgress_->hide();
    tmrRefresh_ = new QTimer(this);
    tmrRefresh_->setObjectName(QStringLiteral("tmrRefresh"));
    tmrRefresh_->setInterval(services_.refreshInterval);
    connect(tmrRefresh_, &QTimer::timeout, this, &frmMain::tmrRefresh_Timer);
    // The tree window answers Ctrl+F itself; here it brings that window
    // forward first, as F9 does.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &frmMain::FindInNews);
    setDownloading(false);
}

QString frmMain::programFolder() const
{
    return services_.folders.programFolder();
}

QString frmMain::dataFolder() const
{
    return services_.folders.dataFolder();
}

QString frmMain::dayCachePath() const
{
    return dayfiles::cachePath(dataFolder(), services_.now().date());
}

QString frmMain::ocsExportPath() const
{
    return dayfiles::ocsPath(dataFolder(), services_.now().date());
}

QString frmMain::tickerFilePath() const
{
    return dayfiles::tickerPath(dataFolder());
}

QAction* frmMain::toolbarButton(const QString& key) const
{
    return tbrMenu_->button(key);
}

void frmMain::setPointer(PointerShape shape)
{
    services_.desktop.pointer->setPointer(this, shape);
}

// ---- start-up and close ----------------------------------------------------

void frmMain::Load()
{
    const auto call = unload_.enter();
    setPointer(PointerShape::Hourglass);
    LoadSettings();
    show();
    showTreeWindow();
    if (moNews_->LoadFromCache(dayCachePath())) {
        stbStatus_->setMessage(QStringLiteral("Loaded from cache"));
        ShowNewsTree();
    } else {
        DownloadNews();
    }
    setPointer(PointerShape::Default);
}

void frmMain::LoadSettings()
{
    if (store_.HasSection(locationsSection)) {
        auto locations = std::make_shared<model::LocationCollection>();
        for (const platform::SettingPair& pair : store_.GetAllSettings(locationsSection))
            locations->add(pair.second, pair.second);  // a repeated location is refused
        moNews_->setLocations(std::move(locations));
    }
    tbrMenu_->fillSaveMenu();

    if (const auto placement = windows::ReaderSettings::readerPlacement(store_)) {
        setOuterTwips(this, *placement);
        keepOnScreen(this);
    }
    settings_.read(store_, services_.now());
}

void frmMain::SaveSettings()
{
    platform::SettingPairs locations;
    const auto held = moNews_->Locations();
    for (int i = 0; i < held->count(); ++i)
        locations.append({QString::number(i + 1), held->at(i)});
    store_.ReplaceSection(locationsSection, locations);

    settings_.write(store_, outerTwips(this));
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!unload_.requested()) {
        tmrRefresh_->stop();
        // Edits kept for the download's end go into the list saved now.
        download_->halt();
        if (pages_ && navigating_)
            pages_->builtIn().stopNavigation();
        SaveSettings();
        if (menu_)
            menu_->unload();
        // Its OK would have no reader to go to.
        if (frmSettings* shared = existingSharedSettingsDialog())
            shared->CloseModeless();
        unload_.request();
    }
    event->accept();
}

bool frmMain::event(QEvent* event)
{
    // The embedded browser's first view makes the window system create this
    // window anew, and the windows it owns (the news tree above all) would
    // still name the old one as their owner and drop behind it.
    if (event->type() == QEvent::WinIdChange)
        QTimer::singleShot(0, this, &frmMain::reattachOwnedWindows);
    return QWidget::event(event);
}

void frmMain::reattachOwnedWindows()
{
    QWindow* owner = windowHandle();
    if (!owner)
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QWindow* owned = child->isWindow() ? child->windowHandle() : nullptr;
        if (!owned || owned->transientParent() == owner)
            continue;
        owned->setTransientParent(owner);
        // The window system learns of the owner when the window is shown.
        if (child->isVisible()) {
            // Hidden, the window loses the keyboard: it gets it back.
            const bool active = child->isActiveWindow();
            child->hide();
            child->show();
            if (active)
                child->activateWindow();
        }
    }
}

// ---- the news tree ---------------------------------------------------------

void frmMain::showTreeWindow()
{
    if (!menu_) {
        menu_ = new frmMenu(store_, this);
        connect(menu_, &frmMenu::nodeChosen, this, [this](const QString& path) { ShowNewsItem(path, true); });
        // The toolbar's keys work while the tree has the keyboard too.
        menu_->addActions(tbrMenu_->keyActions());
        menu_->setEscapeStops([this] {
            if (!stopButton()->isEnabled())
                return false;
            StopDownload();
            return true;
        });
        menu_->installEventFilter(this);
        addOwnLinkAction();
        connectNewStateCommands();
    }
    menu_->show();
    menu_->activate();
}

// The node's own link goes to the default browser whatever BrowserMode
// says: the user asked for that browser by name.
void frmMain::addOwnLinkAction()
{
    auto* open = new QAction(QStringLiteral("Open Link in Default Browser"), menu_);
    open->setObjectName(QStringLiteral("openLinkInDefaultBrowser"));
    connect(open, &QAction::triggered, this, [this] {
        if (menu_)
            openOwnLink(menu_->selectedKey());
    });
    menu_->addNodeAction(open);
}

void frmMain::openOwnLink(const QString& path)
{
    model::NewsObject shown;
    const model::clsNewsChannel* channel = nullptr;
    if (!findNode(path, shown, channel))
        return;
    const QUrl link(reader::OwnLink(shown, channel));
    if (!platform::isWebAddress(link))
        return;
    markReadIfItem(path, shown);
    services_.desktop.browser->openUrl(link);
}

// An item whose page or link is about to be shown, whichever way, is read.
void frmMain::markReadIfItem(const QString& path, const model::NewsObject& shown)
{
    if (!std::holds_alternative<model::clsNewsItem*>(shown))
        return;
    published_.markRead(path, menu_);
    showNewCount();
}

void frmMain::connectNewStateCommands()
{
    connect(menu_, &frmMenu::markChannelReadRequested, this, [this](const QString& key) {
        published_.markChannelRead(key, menu_);
        showNewCount();
    });
    connect(menu_, &frmMenu::markAllReadRequested, this, [this] {
        published_.markAllRead(menu_);
        showNewCount();
    });
    connect(menu_, &frmMenu::markNewRequested, this, [this](const QString& key) {
        published_.markNew(key, menu_);
        showNewCount();
    });
}

void frmMain::showNewCount()
{
    const QString& failures = lastFailureCount_;
    const int count = published_.newCount();
    QString text = count == 0 ? QStringLiteral("No new items")
                   : count == 1 ? QStringLiteral("1 new item")
                                : QStringLiteral("%1 new items").arg(count);
    if (!failures.isEmpty())
        text += QStringLiteral(", ") + failures;
    stbStatus_->setStatus(text);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menu_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            RunLayout();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::keepTreeDocked()
{
    if (menu_ && !lastClient_.isNull() && menu_->isDockedIn(lastClient_))
        menu_->moveFrameTo(frmMenu::dockedFrame(this));
    lastClient_ = geometry();
}

int frmMain::pageWidth() const
{
    if (!menu_ || !menu_->isDockedIn(geometry()))
        return width();
    return std::clamp(menu_->frameGeometry().left() - mapToGlobal(QPoint(0, 0)).x(), 0, width());
}

void frmMain::ShowNews()
{
    bringNewsForward();
    // Asked for by its key as much as by its button: the keyboard goes there.
    menu_->focusTree();
}

void frmMain::FindInNews()
{
    const auto call = unload_.enter();
    bringNewsForward();
    menu_->focusFindBox();
}

void frmMain::bringNewsForward()
{
    if (!menu_ || !menu_->isVisible()) {
        showTreeWindow();
        // A half-done download is neither shown nor written to the day file:
        // the tree shows again what it was filled with.
        if (download_->running())
            published_.refill(menu_);
        else
            ShowNewsTree();
    }
}

void frmMain::ShowNewsTree()
{
    FillNewsTree();
    moNews_->Save(dayCachePath(), 1);
    ticker::save(tickerFilePath(), tickerheadlines::newestHeadlines(*moNews_));
    platform::returnFreedMemory();
    if (settings_.refreshNewsMin > 0 && !tmrRefresh_->isActive())
        tmrRefresh_->start();
}

void frmMain::FillNewsTree()
{
    // The collection always has a channel list (possibly empty), so the
    // message for a missing one is never due here.
    published_.publish(moNews_->Channels(), menu_);
    showNewCount();
}

QTreeWidgetItem* frmMain::AddTreeNode(const QString& text, const QString& /*link*/, const QString& key,
                                      QTreeWidgetItem* parent)
{
    return menu_ ? menu_->addNode(text, key, parent) : nullptr;
}

void frmMain::ShowNewsItem(const QString& sPath, bool /*bAddToHistory*/)
{
    const auto call = unload_.enter();
    model::NewsObject shown;
    const model::clsNewsChannel* channel = nullptr;
    if (!findNode(sPath, shown, channel))
        return;
    if (menu_ && menu_->isVisible())
        menu_->selectNodeByKey(sPath);
    markReadIfItem(sPath, shown);

    // The text is built before anything waits: the tree may be filled anew
    // during a wait, and `shown` goes with what it was filled from.
    pages().Show(reader::BuildPageText(shown, settings_.gotoLink, channel));
}

bool frmMain::findNode(const QString& path, model::NewsObject& shown, const model::clsNewsChannel*& channel)
{
    model::NewsObject channelObject;  // an item's links are read against its channel's
    try {
        shown = published_.find(path);
        channelObject = published_.find(path.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/'));
    } catch (const model::NewsError&) {
        return false;
    }
    const auto* found = std::get_if<model::clsNewsChannel*>(&channelObject);
    channel = found ? *found : nullptr;
    return !std::holds_alternative<std::monostate>(shown);
}

reader::NewsPageDisplay& frmMain::pages()
{
    if (!pages_) {
        pages_ = new reader::NewsPageDisplay(this, services_.desktop, services_.folders, &settings_.browserMode, [this] { RunLayout(); });
        // Its questions and messages wait for the user: the window stays.
        pages_->setWaitHold([this] { return std::make_shared<DeferredUnload::Call>(unload_); });
        connect(&pages_->builtIn(), &reader::BuiltInBrowser::navigationStarted, this,
                [this] { setNavigating(true); });
        connect(&pages_->builtIn(), &reader::BuiltInBrowser::navigationFinished, this,
                [this] { setNavigating(false); });
    }
    return *pages_;
}

void frmMain::setNavigating(bool navigating)
{
    navigating_ = navigating;
    updateStopButton();
}

void frmMain::updateStopButton()
{
    // "stop" serves both the download and the embedded browser: neither
    // ending switches it off while the other still runs.
    stopButton()->setEnabled(downloading_ || navigating_);
}

// ---- layout ------------------------------------------------------------------

void frmMain::RunLayout()
{
    if (isMinimized())
        return;
    // Captions under the pictures need a little more than the classic
    // height in most fonts; they are never cut off.
    const int toolbarHeight = std::max(twipsToPixels(ToolbarHeight), tbrMenu_->sizeHint().height());
    const int statusHeight = twipsToPixels(StatusBarHeight);
    // A tree docked inside the right edge covers none of the bars' texts either.
    const int shownWidth = pageWidth();
    tbrMenu_->setGeometry(0, 0, shownWidth, toolbarHeight);
    stbStatus_->setGeometry(0, height() - statusHeight, shownWidth, statusHeight);
    stbStatus_->layout()->activate();
    if (pbrProgress_->isVisible())
        placeProgressBar();
    QWidget* ie = findChild<QWidget*>(QStringLiteral("ie"), Qt::FindDirectChildrenOnly);
    if (ie && settings_.browserMode != 1)
        ie->setGeometry(0, toolbarHeight, shownWidth, std::max(0, height() - toolbarHeight - statusHeight));
}

void frmMain::placeProgressBar()
{
    const QRect panel = stbStatus_->statusPanelRect();
    const int inset = twipsToPixels(ProgressInset);
    pbrProgress_->setGeometry(panel.left(), stbStatus_->y() + inset, panel.width(),
                              std::max(1, stbStatus_->height() - 2 * inset));
    pbrProgress_->raise();
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    keepTreeDocked();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    keepTreeDocked();
    RunLayout();
}

// ---- commands ------------------------------------------------------------------

void frmMain::ButtonClick(const QString& key)
{
    const auto call = unload_.enter();
    if (key == QLatin1String("news"))
        ShowNews();
    else if (key == QLatin1String("refresh"))
        RefreshFromCache();
    else if (key == QLatin1String("download"))
        DownloadNews();
    else if (key == QLatin1String("stop"))
        StopDownload();
    else if (key == QLatin1String("settings"))
        ShowSettingsDialog();
    else if (key == QLatin1String("feeds"))
        showOurFeeds();
    else if (key == QLatin1String("ftools"))
        openHome();
    else if (key == QLatin1String("search"))
        showSearch();
    // "save" acts through its menu.
}

FrmOurFeeds* frmMain::ourFeeds() const
{
    return ourFeeds_;
}

frmSearch* frmMain::searchWindow() const
{
    return search_;
}

void frmMain::showOurFeeds()
{
    const bool first = !ourFeeds_;
    if (first)
        ourFeeds_ = new FrmOurFeeds(this);
    showToolWindow(ourFeeds_, first);
}

void frmMain::showSearch()
{
    const bool first = !search_;
    if (first)
        search_ = new frmSearch(*services_.desktop.browser, this);
    showToolWindow(search_, first);
}

void frmMain::showToolWindow(QWidget* window, bool firstShow)
{
    // Left to the window system, a tool window lands in a screen corner,
    // far from the button that asked for it.
    if (firstShow)
        window->move(geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void frmMain::ButtonMenuClick(const QString& key)
{
    // Half the news is being downloaded anew: saved now, the files would
    // lose the rest. They are written once the download has ended.
    if (download_->running()) {
        if (!savesAfterDownload_.contains(key))
            savesAfterDownload_.append(key);
        return;
    }
    if (key == QLatin1String("OCS"))
        moNews_->Save(ocsExportPath(), 2);
    else if (key == QLatin1String("RSS"))
        moNews_->Save(dayCachePath(), 1);
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && stopButton()->isEnabled())
        StopDownload();
    QWidget::keyPressEvent(event);
}

void frmMain::openHome()
{
    if (!services_.homeUrl.isEmpty()) {
        sendurl(services_.homeUrl);
        return;
    }
    // No web site of the maker: a short page about the program instead.
    services_.desktop.browser->openUrl(QUrl::fromLocalFile(programFolder() + QStringLiteral("/templates/about.htm")));
}

void frmMain::sendurl(const QString& strurl)
{
    if (strurl.isEmpty())
        return;
    services_.desktop.browser->openUrl(QUrl::fromUserInput(strurl));
}

void frmMain::ShowSettingsDialog()
{
    const auto call = unload_.enter();
    const QPointer<frmSettings> dialog = new frmSettings(this);
    dialog->setFeedStatusLookup([this](const QStringList& locations) { return feedStatusesOf(locations); });
    dialog->setPageFeedsLookup(services_.pageFeeds);
    windows::fillOptions(*dialog, {settings_.browserMode, settings_.gotoLink, settings_.refreshNewsMin >= 1, settings_.refreshNewsMin});
    // The dialog edits a copy: the list may change while it is open (a
    // download, the Add Feeds dialog), and only what the user changed in it
    // is applied to the list as it stands then.
    const QStringList openedWith = currentLocations();
    model::LocationCollection edited;
    for (const QString& location : openedWith)
        edited.add(location, location);
    const bool confirmed = dialog->ShowSettings(edited);
    // Closed meanwhile: the settings were saved at the close; nothing more
    // is applied or downloaded.
    const bool applies = confirmed && dialog && !unload_.requested();
    if (applies)
        applyOptions(*dialog);
    delete dialog.data();
    if (!applies)
        return;
    QStringList locations;
    for (const QString& location : edited)
        locations.append(location);
    RunLayout();
    ApplyLocationEdit(openedWith, locations);
}

void frmMain::applyOptions(const frmSettings& dialog)
{
    const windows::SettingsOptions options = windows::readOptions(dialog);
    settings_.browserMode = options.browserMode;
    settings_.gotoLink = options.gotoLink;
    settings_.refreshNewsMin = options.refreshNewsMin;
    // On with 0 minutes (no number in the text) the next tick downloads.
    if (options.autoRefresh)
        tmrRefresh_->start();
    else
        tmrRefresh_->stop();
}

void frmMain::ApplyLocations(const QStringList& locations)
{
    ApplyLocationEdit(currentLocations(), locations);
}

void frmMain::ApplyLocationEdit(const QStringList& openedWith, const QStringList& locations)
{
    const auto call = unload_.enter();
    if (unload_.requested())
        return;
    download_->applyEdit({openedWith, locations});
}

void frmMain::attachSharedSettings()
{
    frmSettings& shared = sharedSettingsDialog();
    const QPointer<frmMain> self(this);
    shared.setLocationSource([self] { return self ? self->currentLocations() : QStringList(); });
    shared.setFeedStatusLookup([self](const QStringList& locations) {
        return self ? self->feedStatusesOf(locations) : QList<windows::FeedStatus>();
    });
    shared.setPageFeedsLookup(services_.pageFeeds);
    connect(&shared, &frmSettings::locationsConfirmed, this, &frmMain::ApplyLocationEdit);
}

QStringList frmMain::currentLocations() const
{
    QStringList held;
    for (const QString& location : *moNews_->Locations())
        held.append(location);
    return held;
}

QList<windows::FeedStatus> frmMain::feedStatusesOf(const QStringList& locations) const
{
    return reader::feedStatuses(published_.channels(), moNews_->LastFailures(), locations);
}

// ---- downloads -------------------------------------------------------------------

void frmMain::DownloadNews()
{
    runDownload(reader::DownloadKind::All, reader::DownloadOrigin::User);
}

void frmMain::DownloadNewChannels()
{
    runDownload(reader::DownloadKind::NewChannels, reader::DownloadOrigin::User);
}

void frmMain::runDownload(reader::DownloadKind kind, reader::DownloadOrigin origin)
{
    const auto call = unload_.enter();
    download_->run(kind, origin);
}

void frmMain::connectDownload()
{
    connect(download_, &reader::NewsDownload::started, this, &frmMain::downloadStarted);
    connect(download_, &reader::NewsDownload::progress, this, &frmMain::moNews_Progress);
    connect(download_, &reader::NewsDownload::finished, this, &frmMain::downloadFinished);
    connect(download_, &reader::NewsDownload::editKept, this, [this] {
        stbStatus_->setMessage(QStringLiteral("Your feed changes will apply when this download ends."));
    });
}

void frmMain::downloadStarted()
{
    setDownloading(true);
    pbrProgress_->setValue(0);
    stbStatus_->setStatus({});
    setPointer(PointerShape::ArrowHourglass);
    growingTree_ = published_.isEmpty();
}

void frmMain::downloadFinished(const reader::DownloadReport& report)
{
    // Closed meanwhile: its settings are saved and the news it showed stays
    // in the day cache; a cut-short download is not written over it.
    if (unload_.requested())
        return;
    growingTree_ = false;
    ShowNewsTree();
    setPointer(PointerShape::Default);
    setDownloading(false);
    settings_.lastDownload = services_.now();
    setWindowTitle(QStringLiteral("Headliner,  Updated ") + model::generalDateText(settings_.lastDownload));
    stbStatus_->setMessage(QStringLiteral("Downloaded news"));
    for (const QString& key : std::exchange(savesAfterDownload_, {}))
        ButtonMenuClick(key);
    reportFailures(report);
}

void frmMain::reportFailures(const reader::DownloadReport& report)
{
    // Kept beside the count of new items until the next download reports.
    lastFailureCount_ = report.failureCount();
    showNewCount();
    // Unattended refresh never waits for a click.
    if (report.failures.isEmpty() || report.origin == reader::DownloadOrigin::Timer)
        return;
    services_.desktop.messages->exclamation(this, windowTitle(), report.failureMessage());
}

void frmMain::setDownloading(bool downloading)
{
    downloading_ = downloading;
    toolbarButton(QStringLiteral("download"))->setEnabled(!downloading);
    updateStopButton();
    if (downloading) {
        placeProgressBar();
        pbrProgress_->show();
    } else {
        pbrProgress_->hide();
    }
}

void frmMain::moNews_Progress(std::int32_t lProgress, std::int32_t lMax, const QString& sURL)
{
    stbStatus_->setMessage(sURL);
    pbrProgress_->setMaximum(lMax);
    pbrProgress_->setValue(lProgress);
    // Nothing to show yet: each channel joins the tree once it has loaded,
    // which the next location's turn tells.
    if (growingTree_)
        published_.appendArrived(moNews_->Channels(), menu_);
}

void frmMain::StopDownload()
{
    download_->stop();
    // The button also says "browsing": a page still loading stops too.
    if (pages_ && navigating_)
        pages_->builtIn().stopNavigation();
}

void frmMain::tmrRefresh_Timer()
{
    const auto call = unload_.enter();
    if (!isDownloadDue(settings_.lastDownload, settings_.refreshNewsMin, services_.now()))
        return;
    tmrRefresh_->stop();
    runDownload(reader::DownloadKind::All, reader::DownloadOrigin::Timer);
}

void frmMain::RefreshFromCache()
{
    const auto call = unload_.enter();
    // The collection is being rebuilt: there is nothing to refresh from yet.
    if (download_->running()) {
        stbStatus_->setMessage(QStringLiteral("Downloading news: refresh once the download has ended."));
        return;
    }
    if (moNews_->LoadFromCache(dayCachePath())) {
        stbStatus_->setMessage(QStringLiteral("Loaded from cache"));
        ShowNewsTree();
        return;
    }
    const MessageAnswer answer = services_.desktop.messages->question(
        this, windowTitle(),
        QStringLiteral("Cannot refresh news from cache. ") + QStringLiteral("Would you like to download latest news?"),
        MessageIcon::Information);
    if (answer == MessageAnswer::Yes)
        DownloadNews();
}
