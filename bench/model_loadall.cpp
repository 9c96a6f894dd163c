// LoadAllChannels over 50 feed locations on loopback servers, each answering
// after 50 ms. One after another that is at least 50 x 50 ms = 2.5 s; with
// the waits overlapping (six at once, two per server) the floor is
// 9 rounds x 50 ms when the feeds lie on several servers, and 25 rounds on
// a single one. The rest is our own cost per location.
#include "bench_main.h"
#include "model/clsNews.h"
#include "support/LoopbackServer.h"

#include <memory>
#include <vector>

namespace {

constexpr int Locations = 50;
constexpr int AnswerDelayMs = 50;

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
void BM_LoadAllChannels(benchmark::State& state)
{
    std::vector<std::unique_ptr<testsupport::LoopbackServer>> servers;
    for (int s = 0; s < state.range(0); ++s)
        servers.push_back(std::make_unique<testsupport::LoopbackServer>());
    auto locations = std::make_shared<model::LocationCollection>();
    for (int n = 1; n <= Locations; ++n) {
        testsupport::LoopbackServer& server = *servers[n % servers.size()];
        const QString path = QString("/feed%1.xml").arg(n);
        testsupport::Response response;
        response.body = feed(n);
        response.delayMs = AnswerDelayMs;
        server.route(path, response);
        locations->add(server.urlText(path), server.urlText(path));
    }
    model::clsNews news;
    news.setLocations(locations);
    for (auto _ : state) {
        if (!news.LoadAllChannels() || news.ChannelCount() != Locations) {
            state.SkipWithError(news.LastErrDescription().toStdString().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Locations);
}

BENCHMARK(BM_LoadAllChannels)->ArgName("servers")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
