// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One interval text and the number leadingNumber must read from its start.
struct NumberCase {
    const char* text;
    double value;
};

TEST(PauseInterval, TakesTheNumberTheTextStartsWith)
{
    // Leading blanks are skipped and a sign or a bare leading dot is accepted. Reading stops at
    // the first character that cannot continue the number, so "1.2.3" gives 1.2 and "10abc" gives
    // 10. Text with no number at its start, such as "", "-" or "three", gives 0.
    const NumberCase cases[] = {
        {"3", 3},      {"  3", 3},    {"\t2.5 seconds", 2.5}, {"10abc", 10}, {"-1", -1},
        {".5", 0.5},   {"+4", 4},     {"", 0},                {"abc", 0},    {"three", 0},
        {"-", 0},      {"1.2.3", 1.2}, {"3.", 3},
    };
    for (const NumberCase& c : cases)
        EXPECT_DOUBLE_EQ(platform::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Builds a TimeBase whose "second" lasts ms milliseconds, so pauses of several seconds end
// quickly.
platform::TimeBase fastSeconds(double ms)
{
    platform::TimeBase time;
    time.msPerSecond = ms;
    return time;
}

TEST(Pause, WaitsTheGivenSecondsWhileTimersKeepRunning)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // Ticks every 5 ms. Over a 120 ms pause that is about 24 ticks; the test asks for only 5,
    // which is enough to show that the event loop ran during the wait.
    ticker.start(5);

    QElapsedTimer elapsed;
    elapsed.start();
    platform::pause(QStringLiteral("3"), fastSeconds(40));  // 3 "seconds" of 40 ms

    // 3 seconds of 40 ms is 120 ms, so the lower bound is 114 ms. The 2000 ms ceiling fails if
    // real seconds were waited.
    EXPECT_GE(elapsed.elapsed(), 120 * 95 / 100);  // timers may fire up to 5% early
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_GE(ticks, 5) << "events were not delivered during the wait";
}

TEST(Pause, ReturnsAtOnceForNothingToWaitFor)
{
    // Zero, a negative number, a word and empty text all lead to no positive wait.
    for (const char* interval : {"0", "-2", "soon", ""}) {
        bool delivered = false;
        // The zero-delay shot is queued before pause. Had pause run the event loop even once, it
        // would already have fired.
        QTimer::singleShot(0, [&delivered] { delivered = true; });
        QElapsedTimer elapsed;
        elapsed.start();
        platform::pause(QString::fromUtf8(interval), fastSeconds(1000));
        EXPECT_LT(elapsed.elapsed(), 50) << interval;
        EXPECT_FALSE(delivered) << interval << ": no event is handled without a wait";
        // Delivers the queued shot while this iteration's delivered still exists, so the lambda
        // never writes to a variable that is gone and nothing carries into the next case.
        QCoreApplication::processEvents();
    }
}

} // namespace
