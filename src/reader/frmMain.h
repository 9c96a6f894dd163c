// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"
#include "platform/ReadState.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/DeferredUnload.h"
#include "reader/NewsDownload.h"
#include "reader/PublishedNews.h"
#include "reader/ReaderServices.h"
#include "windows/FeedStatus.h"
#include "windows/ReaderSettings.h"
#include "windows/frmMenu.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

class FrmOurFeeds;
class QAction;
class QProgressBar;
class QTimer;
class QTreeWidgetItem;
class ReaderStatusBar;
class ReaderToolbar;
class frmSearch;
class frmSettings;

namespace reader {
class NewsPageDisplay;
}

// The reader window: owns the news collection for its whole life, shows the
// news tree beside itself, downloads (through NewsDownload) with progress,
// refreshes on a timer and keeps its settings in the per-user store (read at
// Load, written at close).
//
// Downloads and message boxes let the event loop run, so any handler may run
// in the middle of another, closing included: a close cancels the download,
// hides the window at once and deletes it only once every call of its own
// has returned.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(ReaderServices services = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up: settings read, window and news tree shown, the day cache
    // read or, failing that, every feed downloaded.
    void Load();
    void LoadSettings();
    void SaveSettings();
    // Publishes the news into the tree (when the tree window is loaded),
    // writes the day cache and the bar's ticker file and arms the refresh timer.
    // The tree keeps what it was filled with until the next call.
    void ShowNewsTree();
    // Fills the tree (when the tree window is loaded) with the news, each
    // title shown as text, and notes each location's channel title.
    void FillNewsTree();
    // Adds one node to the tree; `link` is not kept. Null when there is no
    // tree window or the key is taken.
    QTreeWidgetItem* AddTreeNode(const QString& text, const QString& link, const QString& key,
                                 QTreeWidgetItem* parent = nullptr);
    // Places the toolbar, the status bar, the progress bar (while visible)
    // and, in built-in mode, the embedded browser (the child named "ie").
    void RunLayout();

    // Shows the channel or item the tree's node with this path shows. An
    // unknown or malformed path shows nothing.
    void ShowNewsItem(const QString& sPath, bool bAddToHistory = false);

    // Commands of the toolbar, its "save" menu, Escape and the timer.
    void ButtonClick(const QString& key);
    void ButtonMenuClick(const QString& key);
    void ShowNews();
    // Ctrl+F: brings the tree forward as ShowNews does, with the keyboard in
    // its find box.
    void FindInNews();
    void DownloadNews();
    void DownloadNewChannels();
    void RefreshFromCache();
    void StopDownload();
    void ShowSettingsDialog();
    void sendurl(const QString& strurl);
    void tmrRefresh_Timer();
    void moNews_Progress(std::int32_t lProgress, std::int32_t lMax, const QString& sURL);
    // A settings dialog's OK: the list becomes `locations` (a repeated one is
    // dropped) and the ones not loaded yet are loaded. While a download runs,
    // the change waits for its end.
    void ApplyLocations(const QStringList& locations);
    // As ApplyLocations for a dialog that opened on `openedWith`: what the
    // user removed and added there is applied to the list as it stands.
    void ApplyLocationEdit(const QStringList& openedWith, const QStringList& locations);

    // Reader state.
    std::int32_t BrowserMode() const { return settings_.browserMode; }
    void setBrowserMode(std::int32_t value) { settings_.browserMode = value; }
    bool GotoLink() const { return settings_.gotoLink; }
    void setGotoLink(bool value) { settings_.gotoLink = value; }
    std::int32_t RefreshNewsMin() const { return settings_.refreshNewsMin; }
    void setRefreshNewsMin(std::int32_t value) { settings_.refreshNewsMin = value; }
    QDateTime LastDownload() const { return settings_.lastDownload; }
    void setLastDownload(const QDateTime& value) { settings_.lastDownload = value; }

    model::clsNews& moNews() { return *moNews_; }
    reader::NewsDownload& download() { return *download_; }
    // The news tree window while it is loaded.
    frmMenu* newsTree() const { return menu_; }
    ReaderToolbar* tbrMenu() const { return tbrMenu_; }
    // The page display, made on the first page shown; null before.
    reader::NewsPageDisplay* pageDisplay() const { return pages_; }
    // The suggested-feeds and feed-search windows once shown; null before.
    FrmOurFeeds* ourFeeds() const;
    frmSearch* searchWindow() const;
    // A toolbar button by key; the page display drives "stop".
    QAction* toolbarButton(const QString& key) const;
    QAction* stopButton() const { return toolbarButton(QStringLiteral("stop")); }
    ReaderStatusBar* stbStatus() const { return stbStatus_; }
    QProgressBar* pbrProgress() const { return pbrProgress_; }
    QTimer* tmrRefresh() const { return tmrRefresh_; }

    // The day files and the bar's ticker file lie in the data folder: the
    // program folder, or the per-user folder when that is read-only.
    QString dayCachePath() const;
    QString ocsExportPath() const;
    QString tickerFilePath() const;
    QString programFolder() const;
    QString dataFolder() const;

    // True once the window has been closed (it is deleted when free to go).
    bool isUnloading() const { return unload_.requested(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showTreeWindow();
    void bringNewsForward();
    void addOwnLinkAction();
    void openOwnLink(const QString& path);
    void markReadIfItem(const QString& path, const model::NewsObject& shown);
    // The object at `path` in the published copy and its channel (none for
    // a channel's own path); false when the path leads nowhere.
    bool findNode(const QString& path, model::NewsObject& shown, const model::clsNewsChannel*& channel);
    // A tree docked inside the right edge stays docked as the reader moves,
    // is resized or maximised.
    void keepTreeDocked();
    // The width left to the page: the tree's docked strip is not covered.
    int pageWidth() const;
    void runDownload(reader::DownloadKind kind, reader::DownloadOrigin origin);
    void connectDownload();
    void downloadStarted();
    void downloadFinished(const reader::DownloadReport& report);
    void reportFailures(const reader::DownloadReport& report);
    void setDownloading(bool downloading);
    void placeProgressBar();
    void setPointer(platform::desktop::PointerShape shape);
    void openHome();
    reader::NewsPageDisplay& pages();
    void setNavigating(bool navigating);
    void updateStopButton();
    void showOurFeeds();
    void showSearch();
    void showToolWindow(QWidget* window, bool firstShow);
    void applyOptions(const frmSettings& dialog);
    // The modeless settings dialog opens on this reader's locations and
    // hands its confirmed list back here.
    void attachSharedSettings();
    void reattachOwnedWindows();
    void connectNewStateCommands();
    // The status panel's count of new items, with `failures` (a download's) after it.
    void showNewCount();
    QStringList currentLocations() const;
    // What the settings dialog shows beside the locations: the titles of
    // the channels the tree shows and the failures of the last download.
    QList<windows::FeedStatus> feedStatusesOf(const QStringList& locations) const;

    ReaderServices services_;
    platform::SettingsStore store_;
    platform::ReadState readState_;
    platform::desktop::DeferredUnload unload_{this};
    std::unique_ptr<model::clsNews> moNews_;
    reader::NewsDownload* download_ = nullptr;
    reader::PublishedNews published_;
    // The tree was empty when the download started: channels join it as they arrive.
    bool growingTree_ = false;
    // Save menu entries chosen during a download, done at its end.
    QStringList savesAfterDownload_;
    // "N feeds failed" of the last download, shown after the count of new items.
    QString lastFailureCount_;
    QPointer<frmMenu> menu_;
    // The client area at the last move or resize: a tree docked in it follows.
    QRect lastClient_;
    ReaderToolbar* tbrMenu_ = nullptr;
    ReaderStatusBar* stbStatus_ = nullptr;
    QProgressBar* pbrProgress_ = nullptr;
    QTimer* tmrRefresh_ = nullptr;
    reader::NewsPageDisplay* pages_ = nullptr;
    QPointer<FrmOurFeeds> ourFeeds_;
    QPointer<frmSearch> search_;

    windows::ReaderSettings settings_;
    bool downloading_ = false;
    bool navigating_ = false;
};
