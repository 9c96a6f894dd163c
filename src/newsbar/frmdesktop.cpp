// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/frmdesktop.h"

#include "newsbar/ClockLine.h"
#include "newsbar/ExtractNews.h"
#include "newsbar/FirstStartMarker.h"
#include "newsbar/HeadlineLink.h"
#include "newsbar/Pictures.h"
#include "newsbar/StatusCycle.h"
#include "newsbar/TickerFile.h"
#include "newsbar/TickerStrip.h"
#include "newsbar/firstrun.h"
#include "newsbar/frmtutorial.h"
#include "platform/HttpFetch.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "platform/desktop/LinkLabel.h"
#include "platform/desktop/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

using namespace platform::desktop;

namespace {

// Runs the bar window: a clock line, the scrolling ticker strip, two link labels and a rotating
// status line. Timer1 moves the strip left by ScrollStep twips each ScrollTickMs. Once the strip
// has wholly left the bar, Timer1 stops, the headlines are reloaded through LoadPage, and the
// strip restarts just beyond the right edge. LoadPage either downloads the ticker from the
// built-in address or reads the local ticker file, and it queues callbacks that run when the load
// ends. Closing runs a single shutdown sequence.
constexpr int ScrollStep = 10;    // twips per tick
constexpr int ScrollTickMs = 10;
// Twips added past the window's frame width, so a restarted strip begins just out of sight on the
// right.
constexpr int RestartBeyondBar = 30;

// The timer is named and owned by `owner` but not started.
QTimer* addTimer(QObject* owner, const QString& name, std::chrono::milliseconds interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}

} // namespace

frmdesktop::frmdesktop(NewsBarServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("frmdesktop"));
    makeFixedToolWindow(this, QStringLiteral("Rura Vir"), 4680, 1425);
    placeOnScreen(this, 10665, 285);
    buildControls();

    Timer1_ = addTimer(this, QStringLiteral("Timer1"), std::chrono::milliseconds(ScrollTickMs));
    // A precise timer keeps the 10 ms tick from being coarsened, which would make the strip move
    // unevenly.
    Timer1_->setTimerType(Qt::PreciseTimer);
    connect(Timer1_, &QTimer::timeout, this, &frmdesktop::Timer1_Timer);
    Timer2_ = addTimer(this, QStringLiteral("Timer2"), services_.time.duration(1));
    connect(Timer2_, &QTimer::timeout, this, &frmdesktop::Timer2_Timer);
    Timer3_ = addTimer(this, QStringLiteral("Timer3"), services_.time.duration(1));
    connect(Timer3_, &QTimer::timeout, this, &frmdesktop::Timer3_Timer);

    statusCycle_ = new StatusCycle(services_.time, this);
    connect(statusCycle_, &StatusCycle::statusChanged, Label4_, &QLabel::setText);
}

frmdesktop::~frmdesktop() = default;

void frmdesktop::buildControls()
{
    const QFont normal = msSansSerif(8.25);
    addPicture(this, QStringLiteral("Image1"), newsPicture(QSize(24, 24)), {120, 0, 360, 360});
    Label1_ = addLabel(this, QStringLiteral("Label1"), QString(), normal, {600, 120, 3855, 255});
    // Without wrapping, a long clock line stays on its single 255-twip line.
    Label1_->setWordWrap(false);

    picTicker_ = new TickerStrip(services_.measure, this);
    // Enter on a focused headline also arrives here, as a left-button press.
    connect(picTicker_, &TickerStrip::headlinePressed, this, &frmdesktop::lblItem_MouseDown);

    auto* addFeeds = new LinkLabel(QStringLiteral("Add Feeds"), normal, this);
    addFeeds->setObjectName(QStringLiteral("Label3"));
    placeInTwips(addFeeds, {3720, 840, 855, 255});
    connect(addFeeds, &LinkLabel::clicked, this, &frmdesktop::addFeedsRequested);

    auto* myFeeds = new LinkLabel(QStringLiteral("My News Feeds"), normal, this);
    myFeeds->setObjectName(QStringLiteral("Label2"));
    placeInTwips(myFeeds, {3360, 1080, 1215, 255});
    connect(myFeeds, &LinkLabel::clicked, this, &frmdesktop::myNewsFeedsRequested);

    Label4_ = addLabel(this, QStringLiteral("Label4"), QString(), normal, {120, 1080, 3015, 255});
    Label4_->setWordWrap(false);
}

void frmdesktop::start()
{
    // The marker is written at once, so the welcome window appears on one start only. Label1 is
    // still empty here because Timer2 has not run yet.
    if (!FileExists(firstStartMarkerPath())) {
        writeFirstStartMarker(Label1_->text());
        showFirstRun();
    }
    show();
    Timer1_->start();
    Timer2_->start();
    Timer3_->start();

    // Each wait is a timer, so the status cycle and the scrolling go on
    // beside the start-up loads and none holds back another.
    QTimer::singleShot(services_.time.duration(1), this, [this] {
        // The first load waits one period. When it ends, Timer1 is started again if a scroll
        // restart stopped it meanwhile, and a second load follows three periods later.
        LoadPage([this] {
            if (!Timer1_->isActive())
                Timer1_->start();
            QTimer::singleShot(services_.time.duration(3), this, [this] { LoadPage(); });
        });
    });
}

void frmdesktop::showFirstRun()
{
    // The welcome window has no parent and is a top-level window of its own. firstrun_ keeps it
    // alive after it hides.
    firstrun_ = std::make_unique<firstrun>(services_.desktop);
    connect(firstrun_.get(), &firstrun::nextRequested, this, &frmdesktop::showTutorial);
    firstrun_->show();
}

void frmdesktop::showTutorial()
{
    // The tutorial is made once; later calls only show the same window again.
    if (!tutorial_) {
        tutorial_ = std::make_unique<frmtutorial>(services_.desktop);
        // Closing the tutorial ends the whole program through the same sequence as closing the
        // bar.
        connect(tutorial_.get(), &frmtutorial::closing, this, &frmdesktop::runClosingSequence);
    }
    tutorial_->show();
}

void frmdesktop::LoadPage(std::function<void()> whenDone)
{
    // A callback is queued even while a load is running. It then waits for that load instead of
    // starting a second one.
    if (whenDone)
        afterLoad_.append(std::move(whenDone));
    if (fetch_)
        return;
    // With no built-in address, the file is read at once, and the queued callbacks run before
    // LoadPage returns.
    if (services_.tickerAddress.isEmpty()) {
        readLocalTicker();
        return;
    }

    auto* fetch = new platform::HttpFetch(services_.fetchLimits, this);
    fetch_ = fetch;
    connect(fetch, &platform::HttpFetch::finished, this, [this, fetch] { tickerFetched(fetch); });
    // When the fetch cannot start, its result is handled at once, so the load still ends and the
    // waiting callbacks still run.
    if (!fetch->start(services_.tickerAddress))
        tickerFetched(fetch);
}

void frmdesktop::tickerFetched(platform::HttpFetch* fetch)
{
    // A finish from a fetch that is no longer the current one is ignored, so one load can never
    // end twice.
    if (fetch_ != fetch)
        return;
    fetch_ = nullptr;
    // deleteLater is used because this may run inside the fetch's own finished signal.
    fetch->deleteLater();

    // After a failed download or parse, the strip is not laid out again and keeps showing its last
    // labels.
    if (fetch->succeeded() && ExtractNews(ticker::decode(fetch->body()), TickerNews_))
        SetupTicker();
    loadEnded();
}

// No ticker address was built in: the headlines come from the file the
// reader writes, and only from that file. Until it holds a story the strip
// says how to get some.
void frmdesktop::readLocalTicker()
{
    const QString path = services_.tickerFile.isEmpty() ? ticker::localFilePath() : services_.tickerFile;
    const std::optional<QString> text = ticker::readLocal(path, services_.fetchLimits.maxBytes);
    // first() is reached only after ExtractNews has succeeded. A list whose first headline is
    // empty counts as no news.
    if (text && ExtractNews(*text, TickerNews_) && !TickerNews_.first().Headline.isEmpty()) {
        SetupTicker();
    } else {
        // The placeholder gives the strip two labels: NoNewsYet, then one with neither headline
        // nor link.
        TickerNews_ = TickerNews{TickerStory{NoNewsYet, {}}, TickerStory{}};
        SetupTicker();
    }
    loadEnded();
}

void frmdesktop::loadEnded()
{
    // The queue is emptied before the calls. A callback that starts another LoadPage therefore
    // waits for that load instead of running again here.
    const QList<std::function<void()>> waiting = std::exchange(afterLoad_, {});
    for (const auto& then : waiting)
        then();
}

void frmdesktop::SetupTicker()
{
    picTicker_->layOut(TickerNews_);
}

void frmdesktop::Timer1_Timer()
{
    // For example, at left 0 with a strip 8175 twips wide, the 818th tick brings left to -8180.
    // The sum is then -5, and the strip restarts.
    picTicker_->setLeftTwips(picTicker_->leftTwips() - ScrollStep);
    if (picTicker_->leftTwips() + picTicker_->widthTwips() >= 0)
        return;

    // The whole strip has left the bar: reload, then start again beyond the
    // right edge. No step runs while the strip is being rebuilt.
    Timer1_->stop();
    // The left edge is set only after the reload, because layOut leaves it where it was. Timer1
    // stays stopped until then.
    LoadPage([this] {
        picTicker_->setLeftTwips(restartLeft());
        Timer1_->start();
    });
}

int frmdesktop::restartLeft() const
{
    // This uses the frame's width, borders included. If that comes to 4680 twips, the strip
    // restarts at 4710.
    return pixelsToTwips(frameGeometry().width()) + RestartBeyondBar;
}

void frmdesktop::Timer2_Timer()
{
    Label1_->setText(clockLine(services_.time.now(), services_.locale));
}

void frmdesktop::Timer3_Timer()
{
    // Stopping first means only the first tick starts the status cycle.
    Timer3_->stop();
    statusCycle_->start();
}

void frmdesktop::lblItem_MouseDown(int index, Qt::MouseButton button)
{
    // A right-button press on any headline closes the bar, and that ends the program.
    if (button == Qt::RightButton) {
        close();
        return;
    }
    // A label left over from an earlier layout may have no story after a
    // failed parse; it does nothing.
    if (index < 0 || index >= TickerNews_.size())
        return;
    // An empty link does nothing, and so does a link that webAddressOf rejects. Only accepted
    // addresses open in the browser.
    const QString& link = TickerNews_[index].URL;
    if (link.isEmpty())
        return;
    if (const std::optional<QUrl> address = webAddressOf(link))
        services_.desktop.browser->openUrl(*address);
}

void frmdesktop::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the event, so the bar always closes.
    runClosingSequence();
    QWidget::closeEvent(event);
}

// Closes every window of the program, the newest first, and lets the
// program end.
void frmdesktop::runClosingSequence()
{
    // The flag makes the sequence run once, even when closing the windows calls it again through
    // the tutorial's closing signal or through closeEvent.
    if (closing_)
        return;
    closing_ = true;
    Timer1_->stop();
    Timer2_->stop();
    Timer3_->stop();
    openWindows_.closeAll();
    emit programEnded();
}
