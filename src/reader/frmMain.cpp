#include "reader/frmMain.h"

#include "model/GeneralDate.h"
#include "model/LocationKey.h"
#include "model/NewsError.h"
#include "newsbar/TickerFile.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/desktop/ApplicationTitle.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "platform/desktop/Twips.h"
#include "platform/desktop/WindowPlacement.h"
#include "reader/DayFiles.h"
#include "reader/NewsPageDisplay.h"
#include "reader/NewsPageText.h"
#include "reader/ReaderStatusBar.h"
#include "reader/ReaderToolbar.h"
#include "reader/RefreshRule.h"
#include "reader/StoredValues.h"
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
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QWindow>

using namespace platform::desktop;

namespace {

const QString settingsSection = QStringLiteral("Settings");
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
      moNews_(std::make_unique<model::clsNews>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(firstCaption(services_.homeUrl));
    setFont(tahoma());
    resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    centreOnScreen(this);
    buildControls();
    connect(moNews_.get(), &model::clsNews::Progress, this, &frmMain::moNews_Progress);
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
    setDownloading(false);
}

QString frmMain::programFolder() const
{
    return services_.programFolder.isEmpty() ? platform::programFolder() : services_.programFolder;
}

QString frmMain::dataFolder() const
{
    return platform::dataFolderFor(programFolder());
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

    if (const auto placement = parsePlacement(store_.GetSetting(settingsSection, QStringLiteral("frmMainPos"))))
        setOuterTwips(this, *placement);

    // A stored text that does not convert leaves the field as it was.
    const auto setting = [this](const QString& key, const QString& absent) {
        return store_.GetSetting(settingsSection, key, absent);
    };
    if (const auto mode = storedvalues::wholeNumber(setting(QStringLiteral("BrowserMode"), QStringLiteral("0"))))
        BrowserMode_ = *mode;
    if (const auto gotoLink = storedvalues::boolean(setting(QStringLiteral("GotoLink"), QStringLiteral("False"))))
        GotoLink_ = *gotoLink;
    if (const auto minutes = storedvalues::wholeNumber(setting(QStringLiteral("RefreshNewsMin"), QStringLiteral("60"))))
        RefreshNewsMin_ = *minutes;
    const QString lastDownload = setting(QStringLiteral("LastDownload"), {});
    if (lastDownload.isEmpty())
        LastDownload_ = services_.now();
    else
        LastDownload_ = model::parseGeneralDate(lastDownload).value_or(zeroDate());
}

void frmMain::SaveSettings()
{
    platform::SettingPairs locations;
    const auto held = moNews_->Locations();
    for (int i = 0; i < held->count(); ++i)
        locations.append({QString::number(i + 1), held->at(i)});
    store_.ReplaceSection(locationsSection, locations);

    store_.SaveSettings(settingsSection, {
        {QStringLiteral("BrowserMode"), QString::number(BrowserMode_)},
        {QStringLiteral("GotoLink"), storedvalues::booleanText(GotoLink_)},
        {QStringLiteral("RefreshNewsMin"), QString::number(RefreshNewsMin_)},
        {QStringLiteral("LastDownload"), model::generalDateText(LastDownload_)},
        {QStringLiteral("frmMainPos"), placementText(outerTwips(this))},
    });
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!unload_.requested()) {
        tmrRefresh_->stop();
        if (downloading_)
            StopDownload();
        SaveSettings();
        if (menu_)
            menu_->unload();
        unload_.request();
        emit unloaded();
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
            child->hide();
            child->show();
        }
    }
}

// ---- the news tree ---------------------------------------------------------

void frmMain::showTreeWindow()
{
    if (!menu_) {
        menu_ = new frmMenu(store_, this);
        connect(menu_, &frmMenu::nodeChosen, this, [this](const QString& path) { ShowNewsItem(path, true); });
    }
    menu_->show();
    menu_->activate();
}

void frmMain::ShowNews()
{
    if (!menu_ || !menu_->isVisible()) {
        showTreeWindow();
        ShowNewsTree();
    }
    menu_->activate();
}

void frmMain::ShowNewsTree()
{
    // The collection always has a channel list (possibly empty), so the
    // message for a missing one is never due here.
    if (menu_) {
        menu_->tvwMenu()->setUpdatesEnabled(false);
        menu_->clearNodes();
        for (const auto& channel : moNews_->Channels()) {
            QTreeWidgetItem* channelNode = AddTreeNode(channel->Title(), channel->Link(), channel->Path());
            for (const model::clsNewsItem& item : *channel) {
                const QString text = item.Title().isEmpty() ? item.Description().left(25) : item.Title();
                if (channelNode)
                    AddTreeNode(text, item.URL(), item.Path(), channelNode);
            }
        }
        menu_->selectFirstNode();
        menu_->tvwMenu()->setUpdatesEnabled(true);
    }
    titlesByLocation_.clear();
    for (const auto& channel : moNews_->Channels()) {
        const QString key = model::locationKey(channel->Location());
        if (!titlesByLocation_.contains(key))  // a location's first channel names it
            titlesByLocation_.insert(key, channel->Title());
    }
    moNews_->Save(dayCachePath(), 1);
    ticker::save(tickerFilePath(), tickerheadlines::newestHeadlines(*moNews_));
    if (RefreshNewsMin_ > 0 && !tmrRefresh_->isActive())
        tmrRefresh_->start();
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
    model::NewsObject channel;  // an item's links are read against its channel's
    try {
        shown = moNews_->GetItemByPath(sPath);
        channel = moNews_->GetItemByPath(sPath.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/'));
    } catch (const model::NewsError&) {
        return;
    }
    if (std::holds_alternative<std::monostate>(shown))
        return;
    if (menu_ && menu_->isVisible())
        menu_->selectNodeByKey(sPath);

    // The text is built before anything waits: a download during a wait
    // empties the channels and `shown` with them.
    const auto* itemChannel = std::get_if<model::clsNewsChannel*>(&channel);
    pages().Show(reader::BuildPageText(shown, GotoLink_, itemChannel ? *itemChannel : nullptr));
}

reader::NewsPageDisplay& frmMain::pages()
{
    if (!pages_) {
        pages_ = new reader::NewsPageDisplay(this, services_.desktop, &BrowserMode_, [this] { RunLayout(); });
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
    tbrMenu_->setGeometry(0, 0, width(), toolbarHeight);
    stbStatus_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    stbStatus_->layout()->activate();
    if (pbrProgress_->isVisible())
        placeProgressBar();
    QWidget* ie = findChild<QWidget*>(QStringLiteral("ie"), Qt::FindDirectChildrenOnly);
    if (ie && BrowserMode_ != 1)
        ie->setGeometry(0, toolbarHeight, width(), std::max(0, height() - toolbarHeight - statusHeight));
}

void frmMain::placeProgressBar()
{
    const QRect panel = stbStatus_->statusPanelRect();
    const int inset = twipsToPixels(ProgressInset);
    pbrProgress_->setGeometry(panel.left(), stbStatus_->y() + inset, panel.width(),
                              std::max(1, stbStatus_->height() - 2 * inset));
    pbrProgress_->raise();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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
    dialog->setTitleLookup([this](const QString& location) { return channelTitleFor(location); });
    windows::fillOptions(*dialog, {BrowserMode_, GotoLink_, RefreshNewsMin_ >= 1, RefreshNewsMin_});
    // The list edited in place is held for the whole wait, whatever the
    // collection does meanwhile.
    const auto locations = moNews_->Locations();
    const bool confirmed = dialog->ShowSettings(*locations);
    // Closed meanwhile: the settings were saved at the close; nothing more
    // is applied or downloaded.
    if (confirmed && dialog && !unload_.requested()) {
        applyOptions(*dialog);
        delete dialog.data();
        RunLayout();
        DownloadNewChannels();
    }
    delete dialog.data();
}

void frmMain::applyOptions(const frmSettings& dialog)
{
    const windows::SettingsOptions options = windows::readOptions(dialog);
    BrowserMode_ = options.browserMode;
    GotoLink_ = options.gotoLink;
    RefreshNewsMin_ = options.refreshNewsMin;
    // On with 0 minutes (no number in the text) the next tick downloads.
    if (options.autoRefresh)
        tmrRefresh_->start();
    else
        tmrRefresh_->stop();
}

void frmMain::ApplyLocations(const QStringList& locations)
{
    const auto call = unload_.enter();
    if (unload_.requested())
        return;
    // Built whole before it replaces the list, like the modal dialog's OK.
    model::LocationCollection replaced;
    for (const QString& location : locations)
        replaced.add(location, location);
    *moNews_->Locations() = std::move(replaced);
    DownloadNewChannels();
}

void frmMain::attachSharedSettings()
{
    frmSettings& shared = sharedSettingsDialog();
    const QPointer<frmMain> self(this);
    shared.setLocationSource([self] { return self ? self->currentLocations() : QStringList(); });
    shared.setTitleLookup([self](const QString& location) { return self ? self->channelTitleFor(location) : QString(); });
    connect(&shared, &frmSettings::locationsConfirmed, this, &frmMain::ApplyLocations);
}

QStringList frmMain::currentLocations() const
{
    QStringList held;
    for (const QString& location : *moNews_->Locations())
        held.append(location);
    return held;
}

QString frmMain::channelTitleFor(const QString& location) const
{
    return titlesByLocation_.value(model::locationKey(location));
}

// ---- downloads -------------------------------------------------------------------

void frmMain::DownloadNews()
{
    runDownload([this] { moNews_->LoadAllChannels(); });
}

void frmMain::DownloadNewChannels()
{
    runDownload([this] {
        // The record holds the last location's failure only: a failure
        // before it was already reported at the next Progress, and an empty
        // box would tell the user nothing.
        if (!moNews_->LoadNewChannels() && !moNews_->LastErrDescription().isEmpty())
            services_.desktop.messages->exclamation(this, windowTitle(), moNews_->LastErrDescription());
    });
}

void frmMain::runDownload(const std::function<void()>& load)
{
    const auto call = unload_.enter();
    if (moNews_->Busy())
        return;
    setDownloading(true);
    pbrProgress_->setValue(0);
    setPointer(PointerShape::ArrowHourglass);
    load();
    // Closed meanwhile: its settings are saved and the news it showed stays
    // in the day cache; a cut-short download is not written over it.
    if (unload_.requested())
        return;
    ShowNewsTree();
    setPointer(PointerShape::Default);
    setDownloading(false);
    LastDownload_ = services_.now();
    setWindowTitle(QStringLiteral("Headliner,  Updated ") + model::generalDateText(LastDownload_));
    stbStatus_->setMessage(QStringLiteral("Downloaded news"));
}

void frmMain::setDownloading(bool downloading)
{
    downloading_ = downloading;
    stopRequested_ = false;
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
    const auto call = unload_.enter();
    if (moNews_->LastErrNumber() != 0)
        services_.desktop.messages->exclamation(this, windowTitle(), moNews_->LastErrDescription());
    stbStatus_->setMessage(sURL);
    pbrProgress_->setMaximum(lMax);
    pbrProgress_->setValue(lProgress);
    // Each location's load clears the cancel flag as it starts, so a stop
    // asked for before it (during the message above, say) is passed on once
    // that load is waiting.
    if (stopRequested_)
        QTimer::singleShot(0, this, [this] {
            if (downloading_)
                moNews_->Cancel();
        });
}

void frmMain::StopDownload()
{
    if (downloading_)
        stopRequested_ = true;
    moNews_->Cancel();
    // The button also says "browsing": a page still loading stops too.
    if (pages_ && navigating_)
        pages_->builtIn().stopNavigation();
}

void frmMain::tmrRefresh_Timer()
{
    const auto call = unload_.enter();
    if (!isDownloadDue(LastDownload_, RefreshNewsMin_, services_.now()))
        return;
    tmrRefresh_->stop();
    DownloadNews();
}

void frmMain::RefreshFromCache()
{
    const auto call = unload_.enter();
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
