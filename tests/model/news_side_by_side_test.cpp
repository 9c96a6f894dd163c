// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading every feed fetches several at once, yet what the owner sees stays
// one location after another: events, numbers, the error record, Busy.
#include "NewsLoadingFixture.h"

#include "model/FeedPrefetch.h"
#include "platform/ErrorCodes.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

using modeltest::NewsLoading;
using testsupport::LoopbackServer;

class FeedsSideBySide : public NewsLoading {
protected:
    // A location on `on` whose answer (feed or 404) comes after `delayMs`.
    QString delayedOn(LoopbackServer& on, const QString& name, int delayMs)
    {
        testsupport::Response response;
        if (name.startsWith("ok"))
            response.body = modeltest::rssFeed(name, {name + " item|http://item/|"});
        else
            response.status = 404;
        response.delayMs = delayMs;
        on.route("/" + name, response);
        return on.urlText("/" + name);
    }

    void add(const QString& location) { locations->add(location, location); }

    int openOnAllServers() const
    {
        int open = server.openRequests();
        for (const auto& other : others)
            open += other->openRequests();
        return open;
    }

    LoopbackServer& other(int n)
    {
        while (int(others.size()) <= n)
            others.push_back(std::make_unique<LoopbackServer>());
        return *others[n];
    }

    std::vector<std::unique_ptr<LoopbackServer>> others;
};

TEST_F(FeedsSideBySide, AnswersArrivingInReverseStillLoadInLocationOrder)
{
    // Each answer comes sooner than the one before it; the 404 first of all.
    const std::vector<std::pair<QString, int>> feeds = {
        {"ok-1", 700}, {"ok-2", 600}, {"bad-3", 50}, {"ok-4", 400}, {"ok-5", 300}, {"ok-6", 200}};
    QStringList expectedLocations;
    for (int i = 0; i < int(feeds.size()); ++i) {
        LoopbackServer& on = i % 2 == 0 ? server : other(0);
        expectedLocations.append(delayedOn(on, feeds[i].first, feeds[i].second));
        add(expectedLocations.last());
    }

    EXPECT_FALSE(news.LoadAllChannels());

    ASSERT_EQ(events.size(), feeds.size());
    for (int i = 0; i < int(events.size()); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(events[i].position, i + 1);
        EXPECT_EQ(events[i].count, 6);
        EXPECT_EQ(events[i].location, expectedLocations[i]);
        // Only the event after the failed location sees its failure.
        EXPECT_EQ(events[i].lastErrNumber, i == 3 ? platform::errc::HttpStatus : 0);
        EXPECT_TRUE(events[i].busy);
    }
    EXPECT_EQ(channelTitles(),
              (std::vector<std::pair<QString, int>>{{"ok-1", 1}, {"ok-2", 2}, {"ok-4", 3}, {"ok-5", 4}, {"ok-6", 5}}));
    EXPECT_EQ(news.Channels().at(4)->Items().front().Path(), "5/1");
    EXPECT_EQ(news.LastErrNumber(), 0);
    EXPECT_FALSE(news.Busy());
    // The waits did overlap: all three of each server's at once.
    EXPECT_EQ(server.peakOpenRequests(), 3);
    EXPECT_EQ(other(0).peakOpenRequests(), 3);
}

TEST_F(FeedsSideBySide, TwentyFourAreFetchedAtOnceAtMostSixFromAServer)
{
    // Eight on the first server, then one on each of twenty others; none answers.
    for (int n = 1; n <= 8; ++n)
        add(location(QString("hung-a%1").arg(n)));
    for (int n = 0; n < 20; ++n)
        add(locationOn(other(n), QString("hung-%1").arg(n)));
    std::vector<int> requestsSeen;
    onProgress = [&](int position) {
        if (position != 1)
            return;
        QTest::qWait(300);  // as a handler showing a message would
        requestsSeen.push_back(server.requestCount());
        for (const auto& each : others)
            requestsSeen.push_back(each->requestCount());
        QTimer::singleShot(50, &news, &model::clsNews::Cancel);
    };

    EXPECT_FALSE(news.LoadAllChannels());

    // Twenty-four run at once: six of the eight on the first server (the
    // rest wait for a place there), then one on each of the next eighteen
    // servers; the last two wait for any place.
    std::vector<int> expected = {model::FeedsFetchedAtOncePerServer};
    expected.insert(expected.end(), 18, 1);
    expected.insert(expected.end(), 2, 0);
    EXPECT_EQ(requestsSeen, expected);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FeedsSideBySide, CancelDuringTheThirdOfThirtyStopsEveryTransferAtOnce)
{
    // Ten on each of three servers: six of each run at once, four wait.
    QStringList names = {"ok-1", "ok-2"};
    for (int n = 3; n <= 30; ++n)
        names.append(QString("hung-%1").arg(n));
    for (int i = 0; i < names.size(); ++i)
        add(locationOn(i % 3 == 0 ? server : other(i % 3 - 1), names[i]));
    QElapsedTimer sinceCancel;
    int openWhenCancelled = 0;
    int requestsWhenCancelled = 0;
    const auto requestsOnAllServers = [&] {
        return server.requestCount() + other(0).requestCount() + other(1).requestCount();
    };
    onProgress = [&](int position) {
        if (position != 3)
            return;
        QTimer::singleShot(300, &news, [&] {
            openWhenCancelled = openOnAllServers();
            requestsWhenCancelled = requestsOnAllServers();
            sinceCancel.start();
            news.Cancel();
        });
    };

    EXPECT_FALSE(news.LoadAllChannels());
    const qint64 cancelToReturn = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    QTest::qWait(200);  // the servers notice the closed connections

    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{{"ok-1", 1}, {"ok-2", 2}}));
    EXPECT_EQ(news.LastErrDescription(), "") << "the cancelled location did not fail";
    // The third and those fetched ahead of their turns ran side by side
    // until the cancel; afterwards none runs, and none started in the
    // places the cancelled ones left.
    EXPECT_EQ(openWhenCancelled, 3 * model::FeedsFetchedAtOncePerServer);
    EXPECT_GE(cancelToReturn, 0);
    EXPECT_LT(cancelToReturn, 1000);
    EXPECT_EQ(openOnAllServers(), 0);
    EXPECT_EQ(requestsOnAllServers(), requestsWhenCancelled);
}

// With the next feeds already here there is nothing left to wait for: a
// Stop pressed meanwhile loses none of them.
TEST_F(FeedsSideBySide, AStopWhenTheFeedsAreAlreadyHereLosesNoneOfThem)
{
    setLocations({"ok-1", "ok-2", "ok-3", "ok-4", "ok-5"});
    onProgress = [&](int position) {
        if (position == 1)
            QTest::qWait(300);  // every answer arrives meanwhile
        if (position == 2)
            QTimer::singleShot(0, &news, &model::clsNews::Cancel);  // a click waiting in the queue
    };

    EXPECT_TRUE(news.LoadAllChannels());

    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{
                                   {"ok-1", 1}, {"ok-2", 2}, {"ok-3", 3}, {"ok-4", 4}, {"ok-5", 5}}));
}

TEST_F(FeedsSideBySide, AHungLocationEndsAtItsTimeOutWhileTheRestAreFetched)
{
    platform::FetchLimits limits;
    limits.inactivityMs = 2000;
    news.setFetchLimits(limits);
    add(location("ok-1"));
    add(location("hung-2"));
    // Beside the hung transfer on its server, these take 300 ms, well
    // within its time-out.
    for (int n = 3; n <= 6; ++n)
        add(delayedOn(server, QString("ok-%1").arg(n), 300));
    std::vector<int> requestsAtThird;
    QElapsedTimer sinceThird;
    onProgress = [&](int position) {
        if (position != 3)
            return;
        sinceThird.start();
        for (int n = 3; n <= 6; ++n)
            requestsAtThird.push_back(server.requestCount(QString("/ok-%1").arg(n)));
    };

    EXPECT_FALSE(news.LoadAllChannels());
    const qint64 afterTheHungOne = sinceThird.isValid() ? sinceThird.elapsed() : -1;

    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[2].lastErrNumber, platform::errc::InactivityTimeout);
    EXPECT_EQ(requestsAtThird, (std::vector<int>{1, 1, 1, 1}));
    // They had all answered by then: no more waiting after the time-out.
    EXPECT_GE(afterTheHungOne, 0);
    EXPECT_LT(afterTheHungOne, 300);
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{
                                   {"ok-1", 1}, {"ok-3", 2}, {"ok-4", 3}, {"ok-5", 4}, {"ok-6", 5}}));
}

// A Stop ends the wait for the feed in turn, but what the feeds after it
// already brought in full is loaded, in its turn, as if nothing had stopped.
TEST_F(FeedsSideBySide, AStopStillLoadsTheAnswersAlreadyReceived)
{
    add(location("ok-1"));
    add(location("hung-2"));
    add(locationOn(other(0), "ok-3"));
    add(locationOn(other(1), "bad-4"));
    add(locationOn(other(2), "ok-5"));
    add(locationOn(other(3), "hung-6"));
    onProgress = [&](int position) {
        if (position == 2)
            QTimer::singleShot(300, &news, &model::clsNews::Cancel);
    };

    EXPECT_FALSE(news.LoadAllChannels());
    QTest::qWait(200);  // the servers notice the closed connections

    std::vector<int> positions;
    for (const auto& event : events)
        positions.push_back(event.position);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{{"ok-1", 1}, {"ok-3", 2}, {"ok-5", 3}}));
    ASSERT_EQ(news.LastFailures().size(), 1u) << "the stopped feed is no failure";
    EXPECT_EQ(news.LastFailures().front().location, other(1).urlText("/bad-4"));
    EXPECT_EQ(openOnAllServers(), 0) << "the unanswered transfer ended at the Stop";
}

} // namespace
