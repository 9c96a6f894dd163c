// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/NewsBarServices.h"
#include "newsbar/TickerStory.h"
#include "platform/desktop/OpenWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QTimer;
class StatusCycle;
class TickerStrip;
class firstrun;
class frmtutorial;
namespace platform {
class HttpFetch;
}

// The news bar: the window the program starts with. It scrolls the ticker's
// headlines, shows the clock and status lines, carries the links to the rest
// of the program, runs the first start, and ends the program when it closes.
class frmdesktop : public QWidget {
    Q_OBJECT
public:
    explicit frmdesktop(NewsBarServices services = {}, QWidget* parent = nullptr);

    // What the strip shows when the bar reads its own ticker file and that
    // holds no headline yet.
    static inline const QString NoNewsYet =
        QStringLiteral("No news yet: click My News Feeds to add feeds and download them");
    ~frmdesktop() override;

    // The start-up: first-start check, the bar shown, its timers started and
    // the headlines loaded one "second" and again four "seconds" later.
    void start();

    // Downloads (or, with no ticker address, reads the bar's own ticker file),
    // parses and lays out the headlines; a failed download leaves the strip
    // as it was. Asynchronous: `whenDone` runs once the load has ended either
    // way. A call while a load runs joins that load.
    void LoadPage(std::function<void()> whenDone = {});
    bool isLoading() const { return fetch_ != nullptr; }
    // Lays the strip out anew from TickerNews.
    void SetupTicker();

    const TickerNews& tickerNews() const { return TickerNews_; }
    TickerStrip* picTicker() const { return picTicker_; }
    firstrun* firstRunWindow() const { return firstrun_.get(); }
    frmtutorial* tutorialWindow() const { return tutorial_.get(); }

    void Timer1_Timer();  // one scroll step
    void Timer2_Timer();  // renews the clock line
    void Timer3_Timer();  // starts the status cycle on its first tick
    void lblItem_MouseDown(int index, Qt::MouseButton button);

signals:
    // "My News Feeds" and "Add Feeds": the reader window and the settings
    // dialog answer these once they exist.
    void myNewsFeedsRequested();
    void addFeedsRequested();
    // Every window has been closed: the program is to end.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showFirstRun();
    void showTutorial();
    void tickerFetched(platform::HttpFetch* fetch);
    void readLocalTicker();
    void loadEnded();
    int restartLeft() const;
    void runClosingSequence();

    NewsBarServices services_;
    TickerNews TickerNews_;
    platform::desktop::OpenWindows openWindows_;
    TickerStrip* picTicker_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QTimer* Timer2_ = nullptr;
    QTimer* Timer3_ = nullptr;
    StatusCycle* statusCycle_ = nullptr;
    QPointer<platform::HttpFetch> fetch_;
    QList<std::function<void()>> afterLoad_;
    std::unique_ptr<firstrun> firstrun_;
    std::unique_ptr<frmtutorial> tutorial_;
    bool closing_ = false;
};
