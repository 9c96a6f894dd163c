// LoadAllChannels over 50 feed locations on the loopback server, each
// answering after 50 ms. The locations load one after another, so the floor
// is 50 x 50 ms = 2.5 s; the rest is our own cost per location.
#include "model_main.h"
#include "model/clsNews.h"
#include "support/LoopbackServer.h"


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

void BM_LoadAllChannels(benchmark::State& state)
{
    testsupport::LoopbackServer server;
    auto locations = std::make_shared<model::LocationCollection>();
    for (int n = 1; n <= Locations; ++n) {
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

BENCHMARK(BM_LoadAllChannels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
