// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadAllChannels over feed locations on loopback servers (each one a
// server of its own: a host and port), each answering after a delay.
//
// BM_LoadAllChannels/feeds/servers/delay: one after another the load takes
// at least feeds x delay ("one_after_another" says how many times faster it
// ran); with the waits overlapping, 24 at once and 6 a server, the floor is
// a round of the delay for every 24 feeds (6 on one server): "of_bound" says
// how far above that floor it ran. The rest is our own cost per location.
//
// BM_WalkWithInstantAnswers/feeds: the same walk with answers that come at
// once, at 1x, 2x and 4x the feeds, to show the walk stays linear.
#include "bench_main.h"
#include "model/FeedPrefetch.h"
#include "model/clsNews.h"
#include "support/LoopbackServer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QByteArray feed(int n)
{
    QByteArray xml = "<rss version=\"2.0\"><channel><title>Feed " + QByteArray::number(n)
                     + "</title><link>http://feeds.example/</link><description>Bench</description>";
    for (int i = 1; i <= 20; ++i)
        xml += "<item><title>Item " + QByteArray::number(i) + "</title><link>http://feeds.example/"
               + QByteArray::number(i) + "</link><description>Text</description></item>";
    return xml + "</channel></rss>";
}

// The feeds are dealt round the servers in location order, as a reader's
// list mixes sites.
struct LoopbackFeeds {
    LoopbackFeeds(int feeds, int serverCount, int delayMs)
    {
        for (int s = 0; s < serverCount; ++s)
            servers.push_back(std::make_unique<testsupport::LoopbackServer>());
        for (int n = 1; n <= feeds; ++n) {
            testsupport::LoopbackServer& server = *servers[n % servers.size()];
            const QString path = QString("/feed%1.xml").arg(n);
            testsupport::Response response;
            response.body = feed(n);
            response.delayMs = delayMs;
            server.route(path, response);
            locations->add(server.urlText(path), server.urlText(path));
        }
        news.setLocations(locations);
    }

    std::vector<std::unique_ptr<testsupport::LoopbackServer>> servers;
    std::shared_ptr<model::LocationCollection> locations = std::make_shared<model::LocationCollection>();
    model::clsNews news;
};

bool loadAll(benchmark::State& state, model::clsNews& news, int feeds)
{
    if (news.LoadAllChannels() && news.ChannelCount() == feeds)
        return true;
    state.SkipWithError(news.LastErrDescription().toStdString().c_str());
    return false;
}

void BM_LoadAllChannels(benchmark::State& state)
{
    const int feeds = int(state.range(0));
    const int serverCount = int(state.range(1));
    const int delayMs = int(state.range(2));
    LoopbackFeeds loopback(feeds, serverCount, delayMs);
    for (auto _ : state) {
        if (!loadAll(state, loopback.news, feeds))
            return;
    }
    const int perServer = (feeds + serverCount - 1) / serverCount;
    const int rounds = std::max((feeds + model::FeedsFetchedAtOnce - 1) / model::FeedsFetchedAtOnce,
                                (perServer + model::FeedsFetchedAtOncePerServer - 1)
                                    / model::FeedsFetchedAtOncePerServer);
    const double oneAfterAnother = double(feeds) * delayMs / 1000.0;
    const double bound = double(rounds) * delayMs / 1000.0;
    state.counters["one_after_another"] =
        benchmark::Counter(oneAfterAnother * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["of_bound"] = benchmark::Counter(
        bound * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * feeds);
}

BENCHMARK(BM_LoadAllChannels)
    ->ArgNames({"feeds", "servers", "delay_ms"})
    ->Args({50, 1, 50})
    ->Args({50, 10, 50})
    ->Args({500, 50, 300})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_WalkWithInstantAnswers(benchmark::State& state)
{
    const int feeds = int(state.range(0));
    LoopbackFeeds loopback(feeds, 10, 0);
    for (auto _ : state) {
        if (!loadAll(state, loopback.news, feeds))
            return;
    }
    state.SetItemsProcessed(state.iterations() * feeds);
}

BENCHMARK(BM_WalkWithInstantAnswers)
    ->ArgName("feeds")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
