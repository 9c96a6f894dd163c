// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QtCore/qtestsupport_core.h>
#include <QTest>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace newsbartest {

// Test helpers for the news bar. A text-measuring double gives layouts known widths, and
// tickerFile builds ticker data in the wire format. BarFixture points the program and user-data
// folders at a temporary folder, builds the bar from recording doubles on its first use, and
// clears those folder settings again on destruction. ShownHeadlines serves five fixed-width
// headlines, loads them and shows the bar active. Free functions drive the event loop and deliver
// synthetic mouse events straight to widgets.
MeasureText fixedWidths(QHash<QString, int> widths)
{
    return [widths = std::move(widths)](const QString& text) {
        // Listed texts use their given width; any other text counts 100 per character, so "Alpha"
        // measures 500.
        return widths.value(text, 100 * int(text.size()));
    };
}

// Produces a header line, then three lines per story numbered from 1. For example, {("A","u")}
// with "\n" gives "HEADER of the ticker\nSTORY 1\nHEADLINE A\nURL u\n". An empty list gives only
// the header.
QByteArray tickerFile(const QList<std::pair<QString, QString>>& stories, const QByteArray& lineEnd)
{
    QByteArray file = "HEADER of the ticker" + lineEnd;
    int number = 1;
    for (const auto& [headline, url] : stories) {
        file += "STORY " + QByteArray::number(number++) + lineEnd;
        file += "HEADLINE " + headline.toUtf8() + lineEnd;
        file += "URL " + url.toUtf8() + lineEnd;
    }
    return file;
}

BarFixture::BarFixture(double msPerSecond)
{
    time.msPerSecond = msPerSecond;
    measure = fixedWidths({});
    limits = ticker::fetchLimits();
    // These folder settings are global; the destructor resets them so later tests do not inherit
    // this temporary folder.
    platform::setProgramFolder(folder.path());
    platform::setUserDataFolder(userDataFolder());
}

BarFixture::~BarFixture()
{
    // The bar is destroyed first, while the folders it may use are still set.
    window.reset();
    platform::setProgramFolder({});
    platform::setUserDataFolder({});
    platform::setFolderCheck({});
}

// The services hold raw pointers to this fixture's doubles, so the fixture must outlive any bar
// built from them. The const_casts are needed because this method is const but the doubles record
// calls.
NewsBarServices BarFixture::services() const
{
    NewsBarServices services;
    services.desktop.browser = const_cast<RecordingBrowser*>(&browser);
    services.desktop.messages = const_cast<AnsweringMessageBoxes*>(&messages);
    services.desktop.scripts = const_cast<RecordingScripts*>(&scripts);
    services.time = time;
    services.tickerAddress = server.url(QStringLiteral("/tickerdata/story3.dat"));
    services.fetchLimits = limits;
    services.measure = measure;
    services.locale = QLocale::c();
    return services;
}

// Services are read only when the bar is first built. Changes to measure, limits or time made
// after the first call never reach the bar.
frmdesktop& BarFixture::bar()
{
    if (!window) {
        window = std::make_unique<frmdesktop>(services());
        QObject::connect(window.get(), &frmdesktop::programEnded, [this] { ++programEnds; });
    }
    return *window;
}

void BarFixture::loadOnce()
{
    bool done = false;
    // LoadPage reports its end through the callback. waitUntil's result is ignored, so a load that
    // has not ended after the default wait returns here silently.
    bar().LoadPage([&done] { done = true; });
    waitUntil([&done] { return done; });
}

ShownHeadlines::ShownHeadlines()
{
    QHash<QString, int> widths;
    QList<std::pair<QString, QString>> stories;
    for (const QString& headline : Headlines) {
        widths.insert(headline, HeadlineTwips);
        stories.append({headline, linkOf(headline).toString()});
    }
    // Set before loadOnce, which builds the bar, because the measure is read only at that point.
    fixture.measure = fixedWidths(widths);
    fixture.server.serve("/tickerdata/story3.dat", tickerFile(stories), "text/plain");
    fixture.loadOnce();
    frmdesktop& bar = fixture.bar();
    bar.show();
    bar.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&bar)) << "the bar never became the active window";
}

QUrl ShownHeadlines::linkOf(const QString& headline)
{
    if (headline == QLatin1String("Bravo"))
        return {};
    return QUrl("http://news.example/" + headline.toLower());
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    // The nested loop quits after ms milliseconds, handling events in the meantime.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

void sendButtonAt(QWidget* widget, QPointF local, QEvent::Type type, Qt::MouseButton button)
{
    // Only a press reports the button as held; a release or a move reports none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void sendButton(QWidget* widget, QEvent::Type type, Qt::MouseButton button)
{
    sendButtonAt(widget, QRectF(widget->rect()).center(), type, button);
}

} // namespace

void pressMouse(QWidget* widget, Qt::MouseButton button)
{
    sendButton(widget, QEvent::MouseButtonPress, button);
}

void clickMouse(QWidget* widget, Qt::MouseButton button)
{
    // The press handler may delete the widget, for example by closing the bar. The QPointer
    // detects that case, and the release is then skipped.
    QPointer<QWidget> target = widget;
    sendButton(widget, QEvent::MouseButtonPress, button);
    if (target)
        sendButton(widget, QEvent::MouseButtonRelease, button);
}

void pressMouseAt(QWidget* widget, QPoint point, Qt::MouseButton button)
{
    sendButtonAt(widget, point, QEvent::MouseButtonPress, button);
}

void moveMouseTo(QWidget* widget, QPoint point)
{
    sendButtonAt(widget, point, QEvent::MouseMove, Qt::NoButton);
}

QStringList captions(const TickerStrip& strip)
{
    QStringList texts;
    for (int i = 0; i < strip.labelCount(); ++i)
        texts.append(strip.caption(i));
    return texts;
}

} // namespace newsbartest
