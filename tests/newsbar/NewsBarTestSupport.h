// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/NewsBarServices.h"
#include "newsbar/frmdesktop.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ScriptLauncher.h"
#include "support/DesktopDoubles.h"
#include "support/LoopbackServer.h"
#include "support/QtPrinting.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>
#include <ostream>

class QWindow;
class TickerStrip;

namespace newsbartest {

using testsupport::AnsweringMessageBoxes;
using testsupport::RecordingBrowser;

// Records the scripts asked for; the ones listed as missing are reported so.
class RecordingScripts : public platform::desktop::ScriptLauncher {
public:
    platform::desktop::ScriptStart startBesideProgram(const QString& fileName) override
    {
        started.append(fileName);
        return missing.contains(fileName) ? platform::desktop::ScriptStart::Missing
                                          : platform::desktop::ScriptStart::Started;
    }
    QStringList started;
    QStringList missing;
};

// Widths in twips for headline texts, so layouts come out in known numbers.
// A text not listed measures 100 twips per character.
MeasureText fixedWidths(QHash<QString, int> widths);

// A ticker data file in the wire format, one story per pair, lines ended by `lineEnd`.
QByteArray tickerFile(const QList<std::pair<QString, QString>>& stories,
                      const QByteArray& lineEnd = "\n");

// A bar wired to doubles: a loopback server stands for the ticker source, the
// program folder and the per-user data folder lie in a fresh temporary folder, a "second" lasts `msPerSecond`.
struct BarFixture {
    explicit BarFixture(double msPerSecond = 1000.0);
    ~BarFixture();

    NewsBarServices services() const;
    // Builds the bar (once) from services().
    frmdesktop& bar();
    QString programFolder() const { return folder.path(); }
    // The per-user data folder, inside the same temporary folder.
    QString userDataFolder() const { return folder.path() + "/user-data"; }
    // The bar loads once and waits until the load has ended.
    void loadOnce();

    QTemporaryDir folder;
    testsupport::LoopbackServer server;
    RecordingBrowser browser;
    AnsweringMessageBoxes messages;
    RecordingScripts scripts;
    platform::TimeBase time;
    MeasureText measure;
    platform::FetchLimits limits;
    std::unique_ptr<frmdesktop> window;
    int programEnds = 0;
};

// A bar shown and active whose strip stands still at the bar's left edge,
// holding five headlines 100 pixels wide each; all are links but "Bravo".
// The first three are in view, "Delta" and "Echo" lie beyond the right edge.
struct ShownHeadlines {
    ShownHeadlines();
    TickerStrip& strip() { return *fixture.bar().picTicker(); }
    QWindow* window() { return fixture.bar().windowHandle(); }
    static QUrl linkOf(const QString& headline);

    static inline const QStringList Headlines{"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    static constexpr int HeadlineTwips = 1500;
    BarFixture fixture;
};

// Runs the event loop until `done` holds or `timeoutMs` has passed.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Runs the event loop for `ms`.
void runEventsFor(int ms);
// A mouse button going down, then up, in the middle of `widget`.
void pressMouse(QWidget* widget, Qt::MouseButton button);
void clickMouse(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// A mouse button going down at `point` of `widget`; the pointer moving there.
void pressMouseAt(QWidget* widget, QPoint point, Qt::MouseButton button);
void moveMouseTo(QWidget* widget, QPoint point);

// The captions of the strip's labels, in order.
QStringList captions(const TickerStrip& strip);

} // namespace newsbartest
