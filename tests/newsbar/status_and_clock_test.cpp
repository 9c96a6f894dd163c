// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/ClockLine.h"
#include "newsbar/StatusCycle.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// One status text, with the milliseconds between the recorder's construction and its appearance.
struct Shown {
    qint64 atMs;
    QString text;
};

// Records each status text with the time it appeared.
struct StatusRecorder {
    // The clock starts before the connection is made, so every atMs counts from construction.
    // Texts are appended in the order statusChanged emits them.
    explicit StatusRecorder(StatusCycle& cycle)
    {
        clock.start();
        QObject::connect(&cycle, &StatusCycle::statusChanged,
                         [this](const QString& text) { shown.append({clock.elapsed(), text}); });
    }
    QElapsedTimer clock;
    QList<Shown> shown;
};

TEST(StatusCycle, ShowsTheRoundInOrderWithItsWaitsAndStartsAgain)
{
    // At 4 ms a second, the 261-second round takes 1044 ms, and ten texts arrive in a little over
    // a second.
    constexpr double MsPerSecond = 4;  // one round of 261 seconds in about a second
    platform::TimeBase time;
    time.msPerSecond = MsPerSecond;
    StatusCycle cycle(time);
    StatusRecorder recorder(cycle);

    cycle.start();
    // Were a second round started alongside the first, texts would repeat or interleave and the
    // order checked below would fail.
    cycle.start();  // a second start does not begin a second round
    ASSERT_TRUE(waitUntil([&] { return recorder.shown.size() >= 10; }, 10000));

    // Each number is seconds after the first text. The round restarts at 261, and the tenth entry
    // at 271 shows that the waits repeat too.
    const QList<std::pair<QString, int>> expected = {
        {"Checking feed sources", 0},     {"Downloading feed source", 10},
        {"Checking time and date", 30},   {"New Feed Data Available", 32},
        {"Updating Feed Content", 44},    {"Monitoring feeds", 99},
        {"Checking home feeds", 199},     {"Updating Pelvo Feeds", 211},
        {"Checking feed sources", 261},   {"Downloading feed source", 271},
    };
    const qint64 firstAt = recorder.shown[0].atMs;
    for (int i = 0; i < expected.size(); ++i) {
        const Shown& step = recorder.shown[i];
        // For example, "Updating Feed Content" at 44 seconds is due at 176 ms and is accepted
        // between 175 and 426 ms after the first text.
        const qint64 dueMs = qRound64(expected[i].second * MsPerSecond);
        EXPECT_EQ(step.text, expected[i].first) << i;
        EXPECT_GE(step.atMs - firstAt, dueMs - 1) << step.text.toStdString();
        EXPECT_LE(step.atMs - firstAt, dueMs + 250) << step.text.toStdString();
    }
}

TEST(StatusCycle, BarStartsItOneSecondAfterStartWithoutHoldingUpTheLoads)
{
    // A "second" of 100 ms: long enough that both start-up loads come in
    // within the status round's ten even on a busy machine.
    constexpr int second = 100;
    BarFixture fixture(second);
    fixture.server.serve("/tickerdata/story3.dat", tickerFile({{"A", "a"}}), "text/plain");
    // The test reads the status round's text from the child label named Label4.
    auto* status = fixture.bar().findChild<QLabel*>("Label4");
    QElapsedTimer clock;
    clock.start();
    fixture.bar().start();
    // Still empty right after start, because the round begins one "second" later.
    EXPECT_TRUE(status->text().isEmpty());

    ASSERT_TRUE(waitUntil([&] { return !status->text().isEmpty(); }));
    // Qt's ordinary timers may fire up to 5% early.
    EXPECT_GE(clock.elapsed(), second * 95 / 100 - 1);
    EXPECT_EQ(status->text(), "Checking feed sources");
    // The status round is waiting its 10 "seconds" while both start-up loads come in.
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requestCount() == 2; }));
    EXPECT_EQ(status->text(), "Checking feed sources");
    ASSERT_TRUE(waitUntil([&] { return status->text() == "Downloading feed source"; }));
    // One second of delay plus the ten-second wait: 11 * 100 * 95 / 100 - 1 = 1044 ms.
    EXPECT_GE(clock.elapsed(), 11 * second * 95 / 100 - 1);
}

TEST(ClockLine, DateSevenBlanksTimeSevenBlanksTitle)
{
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 7));
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(clockLine(when, us), "3/7/24       9:05:07 AM       VE Duriroro Dovu");
    const QLocale c = QLocale::c();
    // The C locale's short date is taken from QLocale itself rather than spelled out. Its time is
    // 24-hour with a leading zero, unlike the 12-hour US form.
    EXPECT_EQ(clockLine(when, c),
              c.toString(when.date(), QLocale::ShortFormat) + "       09:05:07       VE Duriroro Dovu");
}

TEST(ClockLine, BarRenewsItEverySecond)
{
    BarFixture fixture(20);
    QDateTime now(QDate(2024, 3, 7), QTime(23, 59, 58));
    // The fixture's clock reads `now` by reference, so the test can move time forward without
    // waiting.
    fixture.time.now = [&now] { return now; };
    fixture.server.serve("/tickerdata/story3.dat", tickerFile({{"A", "a"}}), "text/plain");
    auto* clockLabel = fixture.bar().findChild<QLabel*>("Label1");
    fixture.bar().start();
    EXPECT_TRUE(clockLabel->text().isEmpty()) << "empty until the first tick";

    ASSERT_TRUE(waitUntil([&] { return clockLabel->text().contains("23:59:58"); }));
    // Two seconds past 23:59:58 crosses midnight. Comparing with clockLine(now) below checks that
    // the date changes as well as the time.
    now = now.addSecs(2);
    ASSERT_TRUE(waitUntil([&] { return clockLabel->text().contains("00:00:00"); }));
    EXPECT_EQ(clockLabel->text(), clockLine(now, QLocale::c()));
}

} // namespace
