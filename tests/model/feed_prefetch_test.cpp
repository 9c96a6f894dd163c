// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What waits ahead of its turn stays within its bounds, and the feed whose
// turn has come goes whatever those bounds say.
#include "model/FeedPrefetch.h"

#include "model/FeedWait.h"
#include "support/LoopbackServer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackServer;

constexpr int AnswerBytes = 1000;

// "/hung" never answers and holds the turn; "/ok-1" ... "/ok-6" answer
// AnswerBytes at once.
QStringList heldUpList(LoopbackServer& server)
{
    testsupport::Response hung;
    hung.hang = true;
    server.route("/hung", hung);
    QStringList turns = {server.urlText("/hung")};
    for (int n = 1; n <= 6; ++n) {
        server.serve(QString("/ok-%1").arg(n), QByteArray(AnswerBytes, 'x'));
        turns.append(server.urlText(QString("/ok-%1").arg(n)));
    }
    return turns;
}

TEST(FeedPrefetch, AnswersWaitingTheirTurnStayWithinTheirCountAndBytes)
{
    const struct {
        const char* name;
        model::PrefetchBounds bounds;
        int requested;  // the held-up turn and those fetched ahead
    } cases[] = {
        // One place beside the held-up turn: one feed after another until ...
        {"... three are held, the turn counting", {24, 2, 3, model::BytesHeldAhead}, 3},
        {"... their bytes reach the cap", {24, 2, 100, 2 * AnswerBytes + 500}, 4},
        {"nothing stops them but the server's places", {24, 7, 100, model::BytesHeldAhead}, 7},
        {"nothing stops them but the places in all", {4, 7, 100, model::BytesHeldAhead}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        const QStringList turns = heldUpList(server);
        model::FeedPrefetch prefetch(platform::FetchLimits::defaults(), [](const QString&) {
            return platform::HttpValidators{};
        }, turns, c.bounds);
        QTest::qWait(300);
        EXPECT_EQ(server.requestCount(), c.requested);
    }
}

TEST(FeedPrefetch, TheFeedInTurnGoesOverTheCapAndAReleaseMakesRoom)
{
    LoopbackServer server;
    const QStringList turns = heldUpList(server);
    model::FeedPrefetch prefetch(platform::FetchLimits::defaults(), [](const QString&) {
        return platform::HttpValidators{};
    }, turns, {24, 2, 100, AnswerBytes / 2});
    QTest::qWait(300);
    ASSERT_EQ(server.requestCount(), 2) << "the held-up turn and one answer over the cap";

    platform::DocumentFetch* inTurn = prefetch.fetchFor(turns.at(5));
    ASSERT_TRUE(inTurn);
    ASSERT_TRUE(model::waitForFetch(*inTurn));
    EXPECT_EQ(inTurn->bytes().size(), AnswerBytes);

    prefetch.release(turns.at(1));
    QTest::qWait(300);
    EXPECT_EQ(server.requestCount("/ok-2"), 1) << "the bytes it held made room for the next";
    EXPECT_EQ(server.requestCount("/ok-3"), 0);
}

} // namespace
