// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/CancelFlag.h"
#include "model/clsNewsChannel.h"
#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

using model::clsNewsChannel;

namespace {

// The user and system processor time this process has used so far, in seconds; tv_usec is divided
// by 1e6 to turn microseconds into seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(FeedWait, WaitingForASlowServerBarelyUsesTheProcessor)
{
    testsupport::LoopbackServer server;
    testsupport::Response slow;
    slow.body = modeltest::rssFeed("Slow news");
    // The server holds the feed for two seconds before answering.
    slow.delayMs = 2000;
    server.route("/slow.xml", slow);

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = processCpuSeconds();
    clsNewsChannel channel;
    ASSERT_TRUE(channel.Load(server.urlText("/slow.xml"), 1));
    const double cpuUsed = processCpuSeconds() - cpuBefore;
    const double wallSeconds = wall.elapsed() / 1000.0;

    EXPECT_EQ(channel.Title(), "Slow news");
    EXPECT_GE(wallSeconds, 1.5);  // the server answered late, so we did wait
    // For example, a two-second wait that uses 0.08 s of processor time gives 0.04 and passes,
    // while polling without pause would push the ratio towards 1.
    EXPECT_LT(cpuUsed / wallSeconds, 0.05) << cpuUsed << " s of processor time in " << wallSeconds << " s";
}

TEST(FeedWait, TheCancelFlagEndsAWaitOnAHungServerAtOnce)
{
    testsupport::LoopbackServer server;
    testsupport::Response hung;
    hung.hang = true;
    server.route("/hung.xml", hung);

    QElapsedTimer sinceCancel;
    // The timer runs from the event loop, so it fires only if Load keeps processing events while
    // it waits. sinceCancel starts at the moment the flag is set.
    QTimer::singleShot(200, [&] {
        sinceCancel.start();
        model::gbCancel.set();
    });
    const QString location = server.urlText("/hung.xml");
    const auto error = modeltest::errorFrom([&] {
        clsNewsChannel channel;
        channel.Load(location, 1);
    });

    // sinceCancel is valid only once the timer has run, which means the load lasted at least 200
    // ms.
    ASSERT_TRUE(sinceCancel.isValid()) << "the load ended before it was cancelled";
    // The load must end within one second of the cancel, although the server would never answer.
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    // Nothing arrived before the cancel, so there is no document.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), -1);
    EXPECT_EQ(error->description(), "The document is empty.\r\n" + location);
    EXPECT_EQ(error->source(), "NewsChannel.Load");
}

} // namespace
