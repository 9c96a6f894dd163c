// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"
#include "NewsLoadingFixture.h"

#include "model/clsNews.h"
#include "platform/ErrorCodes.h"
#include "support/LoopbackServer.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

using model::clsNews;
using model::LocationCollection;
using modeltest::NewsLoading;
using modeltest::ProgressEvent;

namespace {

// One LoadAllChannels scenario. Going by the expectations, "ok-" names load and "bad-" names fail.
struct LoadAllCase {
    const char* name;
    QStringList feeds;
    std::vector<std::pair<QString, int>> channels;  // title and index afterwards
    // Example: in "middle fails" the failure of bad-b first shows in event 3. So each event
    // carries the error state left by the locations before it, and a failure of the last location
    // shows in no event.
    std::vector<int> errorSeen;                     // per Progress event: a failure recorded (1) or not (0)
    bool result;
    bool recordedAfter;                             // the last location failed, so its failure stays
};

TEST_F(NewsLoading, LoadAllChannelsNumbersWithoutGapsAndReportsEachLocation)
{
    // Numbers leave no gaps: in "middle fails" ok-c gets 2, because the failed bad-b takes no
    // number.
    const LoadAllCase cases[] = {
        {"all load", {"ok-a", "ok-b", "ok-c"}, {{"ok-a", 1}, {"ok-b", 2}, {"ok-c", 3}}, {0, 0, 0}, true, false},
        {"middle fails", {"ok-a", "bad-b", "ok-c"}, {{"ok-a", 1}, {"ok-c", 2}}, {0, 0, 1}, false, false},
        {"last fails", {"ok-a", "ok-b", "bad-c"}, {{"ok-a", 1}, {"ok-b", 2}}, {0, 0, 0}, false, true},
        {"first fails", {"bad-a", "ok-b"}, {{"ok-b", 1}}, {0, 1}, false, false},
        {"empty list", {}, {}, {}, true, false},
    };
    for (const LoadAllCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A channel loaded beforehand must be gone afterwards, since channelTitles holds only the
        // case's feeds. With the empty list this means an empty collection and a result of true.
        ASSERT_TRUE(news.LoadChannel(location("ok-stale"), 1));  // emptied by the next load
        setLocations(c.feeds);
        events.clear();

        EXPECT_EQ(news.LoadAllChannels(), c.result);

        ASSERT_EQ(events.size(), c.errorSeen.size());
        for (int i = 0; i < int(events.size()); ++i) {
            // Positions are 1-based and count over the whole list, failed locations included.
            EXPECT_EQ(events[i].position, i + 1);
            EXPECT_EQ(events[i].count, c.feeds.size());
            EXPECT_EQ(events[i].location, location(c.feeds[i]));
            EXPECT_EQ(events[i].lastErrNumber != 0, c.errorSeen[i] == 1) << "event " << i + 1;
            EXPECT_TRUE(events[i].busy);
        }
        EXPECT_EQ(channelTitles(), c.channels);
        // A failure followed by a success leaves no record: "middle fails" returns false yet ends
        // with LastErrNumber 0.
        EXPECT_EQ(news.LastErrNumber() != 0, c.recordedAfter);
        EXPECT_EQ(locations->count(), c.feeds.size());  // failed locations stay listed
        EXPECT_FALSE(news.Busy());
    }
}

TEST_F(NewsLoading, LoadAllChannelsRecordsTheLastFailure)
{
    setLocations({"ok-a", "bad-b"});
    EXPECT_FALSE(news.LoadAllChannels());
    EXPECT_EQ(news.LastErrNumber(), platform::errc::HttpStatus);
    // The description is the fixed text, then CRLF, then the failing location. The source names
    // the channel's Load, not the collection's.
    EXPECT_TRUE(news.LastErrDescription().startsWith("Failed to load document\r\n" + location("bad-b")));
    EXPECT_EQ(news.LastErrSource(), "NewsChannel.Load");
}

// One LoadNewChannels scenario, run after ok-a, ok-b and ok-c were loaded as 1, 2 and 3.
struct LoadNewCase {
    const char* name;
    QStringList feeds;                                  // the list after a, b, c were loaded
    std::vector<std::pair<QString, int>> channels;      // title and index afterwards
    std::vector<std::pair<int, QString>> progress;      // position and feed of each event
    bool result;
};

TEST_F(NewsLoading, LoadNewChannelsKeepsDropsAndNumbersOn)
{
    // Events come only for locations not yet held, and their positions count in the new list. In
    // the second case, bad-e takes 4 even though it fails, so ok-d gets 5. ok-b's channel is
    // dropped because its location left the list.
    const LoadNewCase cases[] = {
        {"b removed, d added", {"ok-a", "ok-c", "ok-d"}, {{"ok-a", 1}, {"ok-c", 3}, {"ok-d", 4}},
         {{3, "ok-d"}}, true},
        {"a failed new location uses up a number", {"ok-a", "ok-c", "bad-e", "ok-d"},
         {{"ok-a", 1}, {"ok-c", 3}, {"ok-d", 5}}, {{3, "bad-e"}, {4, "ok-d"}}, false},
        {"nothing new", {"ok-a", "ok-b", "ok-c"}, {{"ok-a", 1}, {"ok-b", 2}, {"ok-c", 3}}, {}, true},
        {"everything removed", {}, {}, {}, true},
    };
    for (const LoadNewCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLocations({"ok-a", "ok-b", "ok-c"});
        ASSERT_TRUE(news.LoadAllChannels());
        const auto* keptA = news.Channels().find(location("ok-a"));
        const model::clsNewsChannel* channelA = keptA ? keptA->get() : nullptr;
        // The request count taken here shows later that a location already held is not fetched
        // again.
        const int requestsForA = server.requestCount("/ok-a");
        setLocations(c.feeds);
        events.clear();

        EXPECT_EQ(news.LoadNewChannels(), c.result);

        EXPECT_EQ(channelTitles(), c.channels);
        std::vector<std::pair<int, QString>> seen;
        for (const ProgressEvent& event : events) {
            EXPECT_EQ(event.count, c.feeds.size());
            seen.emplace_back(event.position, event.location);
        }
        std::vector<std::pair<int, QString>> expected;
        for (const auto& [position, feed] : c.progress)
            expected.emplace_back(position, location(feed));
        EXPECT_EQ(seen, expected);
        if (c.feeds.contains("ok-a")) {
            EXPECT_EQ(server.requestCount("/ok-a"), requestsForA);  // not fetched again
            const auto* a = news.Channels().find(location("ok-a"));
            // A kept location keeps the very same channel object, not an equal copy.
            EXPECT_TRUE(a && a->get() == channelA);
        }
    }
}

TEST_F(NewsLoading, LocationKeysIgnoreLetterCase)
{
    setLocations({"ok-a"});
    ASSERT_TRUE(news.LoadAllChannels());
    const QString shouted = location("ok-a").toUpper();

    // The collection refuses a second key that differs only in letter case, so it has to be
    // cleared before the shouted spelling can go in.
    EXPECT_FALSE(locations->add(shouted, shouted));
    locations->clear();
    locations->add(shouted, shouted);
    events.clear();
    EXPECT_TRUE(news.LoadNewChannels());
    EXPECT_TRUE(events.empty());  // the channel under the other spelling is kept
    EXPECT_EQ(news.ChannelCount(), 1);
    // Only an exact match counts as loaded when listing the new locations.
    EXPECT_EQ(news.NewLocations().count(), 1);
}

TEST_F(NewsLoading, LocationsAreSharedWithWhoeverSetThem)
{
    setLocations({"ok-a"});
    // Locations returns the same shared collection that was set, so edits made through the
    // fixture's pointer reach the next load.
    EXPECT_EQ(news.Locations(), locations);
    locations->add(location("ok-b"), location("ok-b"));  // edited in place, as the settings dialog does
    EXPECT_TRUE(news.LoadAllChannels());
    EXPECT_EQ(news.ChannelCount(), 2);

    const QString loose = location("ok-c");
    ASSERT_TRUE(news.LoadChannel(loose, 3));
    // A lone LoadChannel lists its location, whereas a LoadChannel that fails does not, as shown
    // further down.
    EXPECT_TRUE(locations->contains(loose));  // a lone load lists its location

    news.RemoveChannel(location("ok-b"));
    news.RemoveChannel("never listed");
    // Removing ok-b drops both its channel and its listing. An unknown location changes nothing,
    // leaving ok-a and ok-c.
    EXPECT_EQ(news.ChannelCount(), 2);
    EXPECT_FALSE(locations->contains(location("ok-b")));
    EXPECT_EQ(news.NewLocations().count(), 0);
}

TEST_F(NewsLoading, CancelDuringTheSecondOfFiveStopsItAndLoadsWhatArrived)
{
    setLocations({"ok-1", "hung-2", "ok-3", "ok-4", "ok-5"});
    // The cancel comes 100 ms after the event for position 2, while the load is still waiting on
    // hung-2.
    onProgress = [this](int position) {
        if (position == 2)
            QTimer::singleShot(100, &news, &clsNews::Cancel);
    };

    // The result is false even though nothing is recorded as failed.
    EXPECT_FALSE(news.LoadAllChannels());

    ASSERT_EQ(events.size(), 5u);
    // Events still come for positions 3 to 5 after the stop, and ok-3 takes number 2 because
    // hung-2 got none.
    EXPECT_EQ(events[2].position, 3);
    // The later feeds, fetched ahead, had arrived: loaded in their turns.
    EXPECT_EQ(channelTitles(),
              (std::vector<std::pair<QString, int>>{{"ok-1", 1}, {"ok-3", 2}, {"ok-4", 3}, {"ok-5", 4}}));
    // The location the stop cut short did not fail: nothing is reported.
    EXPECT_EQ(news.LastErrNumber(), 0);
    EXPECT_EQ(news.LastErrDescription(), "");
    EXPECT_TRUE(news.LastFailures().isEmpty());

    // The flag was cleared: the next load runs to the end.
    onProgress = nullptr;
    // The cancel flag does not outlive the load it stopped.
    setLocations({"ok-1", "ok-3"});
    EXPECT_TRUE(news.LoadAllChannels());
    EXPECT_EQ(news.ChannelCount(), 2);
}

// A number used up by a failed attempt stays used: channels loaded later
// never share a path with one held.
TEST_F(NewsLoading, NewChannelsAreNumberedAfterTheHighestIndexHeld)
{
    setLocations({"ok-a", "bad-b", "ok-c"});
    // Starting from an empty collection, bad-b uses up 2, so ok-c gets 3 and the later new
    // channels continue from 4.
    EXPECT_FALSE(news.LoadNewChannels());
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{{"ok-a", 1}, {"ok-c", 3}}));

    setLocations({"ok-a", "ok-c", "ok-d", "ok-e"});
    EXPECT_TRUE(news.LoadNewChannels());
    EXPECT_EQ(channelTitles(),
              (std::vector<std::pair<QString, int>>{{"ok-a", 1}, {"ok-c", 3}, {"ok-d", 4}, {"ok-e", 5}}));
    // A path with an empty item part, "4/", names the channel numbered 4 itself.
    const model::NewsObject found = news.GetItemByPath("4/");
    const auto* d = std::get_if<model::clsNewsChannel*>(&found);
    ASSERT_TRUE(d);
    EXPECT_EQ((*d)->Title(), "ok-d");
}

// Titles, indexes and stale marks of the channels, in collection order.
std::vector<std::tuple<QString, int, bool>> channelStates(const clsNews& news)
{
    // The tuple order lets a whole collection be compared against one literal vector.
    std::vector<std::tuple<QString, int, bool>> states;
    for (const auto& channel : news.Channels())
        states.emplace_back(channel->Title(), channel->Index(), channel->Stale());
    return states;
}

// A location that fails or that a Stop leaves unreached (its answer not yet
// arrived) keeps the channel it had, in its turn, marked stale with the
// reason; only the failure is reported.
TEST_F(NewsLoading, FailedAndUnreachedLocationsKeepTheirEarlierChannels)
{
    // The first load holds all five channels. The routes are then changed: ok-a answers 404, ok-c
    // and ok-d never answer, and ok-h serves a new title.
    setLocations({"ok-a", "ok-h", "ok-c", "ok-d", "ok-e"});
    ASSERT_TRUE(news.LoadAllChannels());

    testsupport::Response missing;
    missing.status = 404;
    server.route("/ok-a", missing);
    testsupport::Response hung;
    hung.hang = true;
    server.route("/ok-c", hung);
    server.route("/ok-d", hung);
    server.serve("/ok-h", modeltest::rssFeed("ok-h again", {"new item|http://item/|"}));
    onProgress = [this](int position) {
        if (position == 3)
            QTimer::singleShot(100, &news, &clsNews::Cancel);
    };
    EXPECT_FALSE(news.LoadAllChannels());

    using State = std::tuple<QString, int, bool>;
    // Every location keeps a channel, so the numbers stay 1 to 5. Only ok-h is replaced, and ok-e,
    // fetched ahead, arrives after the stop.
    EXPECT_EQ(channelStates(news), (std::vector<State>{{"ok-a", 1, true}, {"ok-h again", 2, false},
                                                       {"ok-c", 3, true}, {"ok-d", 4, true}, {"ok-e", 5, false}}));
    // ok-c and ok-d are stale with a reason of their own, yet only ok-a's 404 counts as a failure.
    ASSERT_EQ(news.LastFailures().size(), 1);
    EXPECT_EQ(news.LastFailures().first().location, location("ok-a"));
    const auto& a = *news.Channels().find(location("ok-a"));
    EXPECT_EQ(a->StaleReason(), news.LastFailures().first().description);
    EXPECT_TRUE(a->StaleReason().contains("404")) << a->StaleReason().toStdString();
    EXPECT_FALSE((*news.Channels().find(location("ok-c")))->StaleReason().isEmpty());
    const model::NewsObject found = news.GetItemByPath("4/1");
    const auto* item = std::get_if<model::clsNewsItem*>(&found);
    ASSERT_TRUE(item);
    EXPECT_EQ((*item)->Title(), "ok-d item") << "a kept channel's items follow its new number";

    // Read again, a channel is fresh.
    onProgress = nullptr;
    server.serve("/ok-a", modeltest::rssFeed("ok-a", {"back|http://item/|"}));
    server.serve("/ok-c", modeltest::rssFeed("ok-c", {"back|http://item/|"}));
    server.serve("/ok-d", modeltest::rssFeed("ok-d", {"back|http://item/|"}));
    // A channel read again loses its stale mark.
    EXPECT_TRUE(news.LoadAllChannels());
    for (const auto& channel : news.Channels())
        EXPECT_FALSE(channel->Stale()) << channel->Title().toStdString();
}

// The loop walks the list it started with: a location removed meanwhile is
// still loaded in its turn (and not listed again), one added waits.
TEST_F(NewsLoading, EditsToTheListDuringALoadWaitForTheNextLoad)
{
    setLocations({"ok-a", "ok-b", "ok-c"});
    onProgress = [this](int position) {
        if (position == 1) {
            // The edits come after the first event, so the loop is already walking its own copy of
            // the list.
            locations->remove(location("ok-c"));
            locations->add(location("ok-d"), location("ok-d"));
        }
    };
    EXPECT_TRUE(news.LoadAllChannels());
    ASSERT_EQ(events.size(), 3u);
    // ok-c is still loaded in its turn but not added back to the list, unlike a lone LoadChannel.
    // ok-d is never requested.
    EXPECT_EQ(events[2].location, location("ok-c"));
    EXPECT_EQ(server.requestCount("/ok-d"), 0);
    EXPECT_FALSE(locations->contains(location("ok-c")));
}

TEST_F(NewsLoading, CancelWhileIdleDoesNotStopTheNextLoad)
{
    setLocations({"ok-1", "ok-2", "ok-3"});
    // A Cancel made while idle is not kept for the next LoadAllChannels or LoadNewChannels.
    news.Cancel();
    EXPECT_TRUE(news.LoadAllChannels());
    EXPECT_EQ(news.ChannelCount(), 3);
    news.Cancel();
    locations->add(location("ok-4"), location("ok-4"));
    EXPECT_TRUE(news.LoadNewChannels());
    EXPECT_EQ(news.ChannelCount(), 4);
}

TEST_F(NewsLoading, ALoadStartedWhileBusyIsRefusedWithoutTouchingTheCollection)
{
    setLocations({"ok-1", "bad-2", "ok-3"});
    QTemporaryDir dir;
    const QString cache = modeltest::writeFile(dir.path(), "cache.xml", "<rdf:RDF/>");
    struct Nested {
        bool allChannels = true, newChannels = true, channel = true, fromCache = true;
        // Each field starts at the opposite of what is expected, so a field the handler never sets
        // fails its check. The ran flag keeps the handler from running the nested calls a second
        // time.
        int channelCount = -1, lastErr = 0;
        QStringList cacheRecord;
        bool ran = false;
    } nested;
    onProgress = [&](int position) {
        if (position != 3 || nested.ran)
            return;
        nested.ran = true;
        // As a refresh timer or a second command would, from inside the handler.
        nested.allChannels = news.LoadAllChannels();
        nested.newChannels = news.LoadNewChannels();
        nested.channel = news.LoadChannel(location("ok-9"), 9);
        // The refused LoadChannel leaves the number recorded for bad-2, while the refused
        // LoadFromCache writes a record of its own.
        nested.lastErr = news.LastErrNumber();
        nested.fromCache = news.LoadFromCache(cache);
        nested.channelCount = news.ChannelCount();
        nested.cacheRecord = {news.LastErrDescription(), news.LastErrSource()};
    };

    EXPECT_FALSE(news.LoadAllChannels());

    EXPECT_FALSE(nested.allChannels);
    EXPECT_FALSE(nested.newChannels);
    EXPECT_FALSE(nested.channel);
    EXPECT_FALSE(nested.fromCache);
    // At position 3, only ok-1 is held: bad-2 failed and ok-3 is still waiting.
    EXPECT_EQ(nested.channelCount, 1);
    EXPECT_NE(nested.lastErr, 0);  // the failure of location 2 is still recorded
    // The refused read of the cache says why.
    EXPECT_EQ(nested.cacheRecord, QStringList({"Cannot load news from cache\r\n" + cache
                                                   + "\r\nA download is in progress; try again when it has ended.",
                                               "News.LoadFromCache"}));
    // The refused nested calls add no events.
    EXPECT_EQ(events.size(), 3u);
    for (const ProgressEvent& event : events)
        EXPECT_TRUE(event.busy);
    EXPECT_EQ(channelTitles(), (std::vector<std::pair<QString, int>>{{"ok-1", 1}, {"ok-3", 2}}));
    EXPECT_FALSE(news.Busy());
}

TEST_F(NewsLoading, ALoneLoadChannelIsBusyWhileItWaits)
{
    testsupport::Response slow;
    slow.body = modeltest::rssFeed("slow");
    // A 300 ms delay keeps LoadChannel waiting long enough for the 100 ms timer to fire inside it.
    slow.delayMs = 300;
    server.route("/slow", slow);
    bool busyDuringWait = false;
    bool nestedResult = true;
    QTimer::singleShot(100, &news, [&] {
        busyDuringWait = news.Busy();
        nestedResult = news.LoadChannel(location("ok-x"), 2);
    });

    EXPECT_TRUE(news.LoadChannel(server.urlText("/slow"), 1));
    EXPECT_TRUE(busyDuringWait);
    // The nested LoadChannel is refused because of the one already waiting, so only one channel
    // results.
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(news.ChannelCount(), 1);
    EXPECT_FALSE(news.Busy());
}

TEST_F(NewsLoading, LoadChannelRecordsFailuresAndClearsTheRecordOnSuccess)
{
    EXPECT_FALSE(news.LoadChannel(location("bad-1"), 1));
    EXPECT_EQ(news.LastErrNumber(), platform::errc::HttpStatus);
    EXPECT_EQ(news.ChannelCount(), 0);
    // A failed lone load neither adds a channel nor lists its location.
    EXPECT_FALSE(locations->contains(location("bad-1")));

    EXPECT_TRUE(news.LoadChannel(location("ok-1"), 1));
    EXPECT_EQ(news.LastErrNumber(), 0);
    EXPECT_EQ(news.LastErrDescription(), "");
    // A success clears all three fields of the record.
    EXPECT_EQ(news.LastErrSource(), "");

    // The same location once more: loaded, but the collection keeps the first.
    const auto* first = news.Channels().find(location("ok-1"))->get();
    EXPECT_TRUE(news.LoadChannel(location("ok-1"), 2));
    // The repeat returns true but still records an error, and the collection keeps its first
    // object.
    EXPECT_NE(news.LastErrNumber(), 0);
    EXPECT_EQ(news.ChannelCount(), 1);
    EXPECT_EQ(news.Channels().find(location("ok-1"))->get(), first);
}

// Whatever escapes from below (out of memory, a foreign exception) ends the
// loading operation with a recorded failure instead of leaving it.
TEST_F(NewsLoading, FailuresThatAreNotTheModelsOwnAreCaughtAndRecorded)
{
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString reason;
    };
    // bad_alloc and values that are not exceptions get fixed texts, while a standard exception
    // contributes its own message.
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"a standard exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
        {"anything else", [] { throw 42; }, "An unknown failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLocations({"ok-a", "ok-b"});
        onProgress = [&](int position) {
            // The throw comes from the event for ok-b, before ok-b loads, so only ok-a is held
            // afterwards.
            if (position == 2)
                c.fail();
        };
        bool result = true;
        EXPECT_NO_THROW(result = news.LoadAllChannels());
        EXPECT_FALSE(result);
        // Every case records -1, the fixed lead text and LoadAllChannels as the source, and leaves
        // Busy cleared.
        EXPECT_EQ(news.LastErrNumber(), -1);
        EXPECT_EQ(news.LastErrDescription(), "The news could not be loaded.\r\n" + c.reason);
        EXPECT_EQ(news.LastErrSource(), "News.LoadAllChannels");
        EXPECT_FALSE(news.Busy());
        EXPECT_EQ(news.ChannelCount(), 1);
    }
}

} // namespace
