// Writing the day file of a collection of 100 channels of 100 items, and
// reading it back.
#include "model_main.h"
#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int Channels = 100;
constexpr int ItemsPerChannel = 100;

QByteArray dayFile()
{
    QByteArray xml = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    for (int c = 1; c <= Channels; ++c) {
        const QByteArray cn = QByteArray::number(c);
        xml += "<channel xmlns=\"http://my.netscape.com/rdf/simple/0.9/\" rdf:about=\"http://feeds.example/" + cn
               + "\"><lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate><title>Channel " + cn
               + "</title><link>http://feeds.example/" + cn + "/</link><description>Channel " + cn
               + " of the bench</description>\n";
        for (int i = 1; i <= ItemsPerChannel; ++i) {
            const QByteArray link = "http://feeds.example/" + cn + "/" + QByteArray::number(i);
            xml += "<item><title>Headline " + QByteArray::number(i) + "</title><link>" + link + "</link><link>"
                   + link + "</link><description>&lt;p&gt;A story of moderate length.&lt;/p&gt;</description></item>\n";
        }
        xml += "</channel>\n";
    }
    return xml + "</rdf:RDF>\n";
}

struct Fixture {
    QTemporaryDir dir;
    QString source;
    model::clsNews news;

    Fixture()
    {
        source = dir.filePath("rss_053006.xml");
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(dayFile());
        file.close();
        news.LoadFromCache(source);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_Serialize(benchmark::State& state)
{
    model::clsNews& news = fixture().news;
    for (auto _ : state)
        benchmark::DoNotOptimize(news.Serialize());
    state.SetItemsProcessed(state.iterations() * Channels * ItemsPerChannel);
}

void BM_SaveFirstFormat(benchmark::State& state)
{
    const QString target = fixture().dir.filePath("saved.xml");
    for (auto _ : state)
        fixture().news.Save(target, 1);
    state.SetItemsProcessed(state.iterations() * Channels * ItemsPerChannel);
}

void BM_LoadFromCache(benchmark::State& state)
{
    for (auto _ : state) {
        model::clsNews news;
        if (!news.LoadFromCache(fixture().source) || news.ChannelCount() != Channels) {
            state.SkipWithError("the day file did not read back");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * Channels * ItemsPerChannel);
}

BENCHMARK(BM_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFirstFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
