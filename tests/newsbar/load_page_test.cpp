// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"

#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

using namespace newsbartest;
using testsupport::Response;

namespace {

// The path the bar requests its ticker file from on the fixture's server.
const QString kTicker = QStringLiteral("/tickerdata/story3.dat");

TEST(LoadPage, LaysTheDownloadedStoriesOut)
{
    BarFixture fixture;
    // Passing "\r\n" writes the file with CRLF line ends. The CR stays at the end of each caption
    // and URL, as ExtractNews keeps it.
    fixture.server.serve(kTicker, tickerFile({{"First", "http://a.example/"}, {"Second", ""}}, "\r\n"),
                         "text/plain");
    fixture.loadOnce();
    EXPECT_EQ(fixture.server.requestedPaths(), QStringList{kTicker});
    EXPECT_EQ(captions(*fixture.bar().picTicker()), (QStringList{"First\r", "Second\r", ""}));
    EXPECT_EQ(fixture.bar().tickerNews()[0].URL, "http://a.example/\r");
}

// A named server response that must leave an already shown strip unchanged.
struct FailedLoad {
    const char* name;
    Response response;
};

// Builds a response with the given HTTP status and body.
Response answer(int status, QByteArray body)
{
    Response response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

// A response the server never answers, so only the inactivity limit ends the load.
Response hanging()
{
    Response response;
    response.hang = true;
    return response;
}

void PrintTo(const FailedLoad& c, std::ostream* out) { *out << c.name; }

class LoadPageFailure : public ::testing::TestWithParam<FailedLoad> {};

TEST_P(LoadPageFailure, LeavesTheStripAsItWas)
{
    BarFixture fixture;
    fixture.limits.inactivityMs = 300;  // stands for the minute without an answer
    fixture.server.serve(kTicker, tickerFile({{"Old", "http://old.example/"}}), "text/plain");
    fixture.loadOnce();
    // The strip is moved five ticks before the failing load. The check below still expects its
    // left edge at -50 twips afterwards.
    for (int tick = 0; tick < 5; ++tick)
        fixture.bar().Timer1_Timer();
    const QStringList before = captions(*fixture.bar().picTicker());
    const int widthBefore = fixture.bar().picTicker()->widthTwips();

    // route replaces the earlier serve for the same path, so the second load gets the failing
    // response.
    fixture.server.route(kTicker, GetParam().response);
    QElapsedTimer clock;
    clock.start();
    fixture.loadOnce();
    // Even the hanging case must finish well within three seconds, since the inactivity limit here
    // is 300 ms.
    EXPECT_LT(clock.elapsed(), 3000);
    // Exactly two requests: a failed load is not retried.
    EXPECT_EQ(fixture.server.requestCount(kTicker), 2);
    EXPECT_EQ(captions(*fixture.bar().picTicker()), before);
    EXPECT_EQ(fixture.bar().picTicker()->widthTwips(), widthBefore);
    EXPECT_EQ(fixture.bar().picTicker()->leftTwips(), -50);
}

// The cases cover HTTP errors (404 even with a parsable body), no answer, a page without a story,
// an empty body, a failed parse and a body over 1 MiB.
INSTANTIATE_TEST_SUITE_P(
    Ticker, LoadPageFailure,
    ::testing::Values(FailedLoad{"NotFound", answer(404, "STORY 1\nHEADLINE New\nURL n\n")},
                      FailedLoad{"ServerError", answer(500, "")},
                      FailedLoad{"NoAnswer", hanging()},
                      FailedLoad{"NoStory", answer(200, "<html>moved</html>\n")},
                      FailedLoad{"EmptyBody", answer(200, "")},
                      FailedLoad{"HeadlineWithoutUrl", answer(200, "STORY 1\nHEADLINE New\n")},
                      FailedLoad{"OverOneMebibyte",
                                 answer(200, "STORY 1\nHEADLINE New\nURL n\n"
                                                 + QByteArray(1024 * 1024, 'x'))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPage, ATricklingServerIsGivenUpAfterAMinuteInAll)
{
    // The ticker's own time limit with a minute made 600 ms long: a server
    // that keeps sending a byte now and then is dropped after that "minute" in
    // all, though it is never silent for long.
    BarFixture fixture;
    // One hundredth of the real overall limit. If the real limit is a minute, that gives the 600
    // ms the timing checks below assume.
    fixture.limits.overallMs = ticker::fetchLimits().overallMs / 100;
    // 1000 ms is far above the 50 ms gaps between bytes, so only the overall limit can stop the
    // trickle.
    fixture.limits.inactivityMs = 1000;
    fixture.server.serve(kTicker, tickerFile({{"Old", "http://old.example/"}}), "text/plain");
    fixture.loadOnce();

    Response trickle = answer(200, tickerFile({{"New", "http://new.example/"},
                                               {"Newer", "http://new.example/2"},
                                               {"Newest", "http://new.example/3"}}));
    trickle.trickleBytes = 1;
    trickle.trickleIntervalMs = 50;  // the whole file would take seven seconds
    fixture.server.route(kTicker, trickle);
    QElapsedTimer clock;
    clock.start();
    fixture.loadOnce();
    // At least 550 ms shows the load is not given up before the overall limit. Under 2000 ms shows
    // it does not wait for the whole file.
    EXPECT_GE(clock.elapsed(), 550);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(fixture.server.requestCount(kTicker), 2);
    // The partial download is thrown away, so the old story is still first.
    EXPECT_EQ(fixture.bar().tickerNews().first().Headline, "Old");
}

TEST(LoadPage, CallsDuringALoadJoinIt)
{
    BarFixture fixture;
    Response slow = answer(200, tickerFile({{"A", "a"}}));
    // The 100 ms delay keeps the first load running when the second call arrives.
    slow.delayMs = 100;
    fixture.server.route(kTicker, slow);
    int finished = 0;
    fixture.bar().LoadPage([&finished] { ++finished; });
    fixture.bar().LoadPage([&finished] { ++finished; });
    // Both callbacks run, but only one request reaches the server.
    ASSERT_TRUE(waitUntil([&finished] { return finished == 2; }));
    EXPECT_EQ(fixture.server.requestCount(kTicker), 1);
}

TEST(StartUp, LoadsAfterOneAndAgainAfterFourSeconds)
{
    // One scaled second lasts 50 ms, so the test runs quickly.
    constexpr int MsPerSecond = 50;
    BarFixture fixture(MsPerSecond);
    // 100000 twips keep the single label on the bar throughout, so the strip never runs out of
    // headlines during the test.
    fixture.measure = fixedWidths({{"A", 100000}});  // stays on the bar for the whole test
    fixture.server.serve(kTicker, tickerFile({{"A", "a"}}), "text/plain");
    QElapsedTimer clock;
    clock.start();
    fixture.bar().start();
    // Before any load, the first label shows a fixed placeholder caption.
    EXPECT_EQ(fixture.bar().picTicker()->caption(0), "TWgjp");

    ASSERT_TRUE(waitUntil([&] { return fixture.server.requestCount() == 1; }));
    const qint64 firstAt = clock.elapsed();
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requestCount() == 2; }));
    const qint64 secondAt = clock.elapsed();
    // The -1 allows for a timer that fires a millisecond early.
    EXPECT_GE(firstAt, 1 * MsPerSecond - 1);
    EXPECT_LT(firstAt, 4 * MsPerSecond);
    EXPECT_GE(secondAt, 4 * MsPerSecond - 1);
    // The second request must come about four scaled seconds after start. The 1500 ms allow for a
    // slow machine.
    EXPECT_LT(secondAt, 4 * MsPerSecond + 1500);
    // Runs ten more scaled seconds to check that no third request is made.
    runEventsFor(10 * MsPerSecond);
    EXPECT_EQ(fixture.server.requestCount(), 2) << "only two loads while the strip is on the bar";
    EXPECT_EQ(fixture.bar().picTicker()->caption(0), "A");
}

} // namespace
