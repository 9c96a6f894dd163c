// Loading and normalising a 1,000-item feed from a local file, beside a bare
// libxml2 parse of the same bytes. Items per second for each; the ratio of
// the two shows what fetching, the safety checks, the style sheet and the
// model cost on top of parsing.
#include "model_main.h"
#include "model/clsNewsChannel.h"

#include <QFile>
#include <QTemporaryDir>
#include <libxml/parser.h>

namespace {

constexpr int Items = 1000;

QByteArray rss20Feed()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>Bench</title>"
                     "<link>http://bench.example/</link><description>Generated</description>"
                     "<lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate>\n";
    for (int i = 1; i <= Items; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<item><title>Headline number " + n + " about the day</title><link>http://bench.example/"
               + n + "</link><description>&lt;p&gt;Story " + n
               + " says something at moderate length, as stories do.&lt;/p&gt;</description>"
                 "<pubDate>Tue, 30 May 2006 10:00:00 GMT</pubDate><guid>http://bench.example/"
               + n + "</guid></item>\n";
    }
    return xml + "</channel></rss>\n";
}

QByteArray rss10Feed()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns=\"http://purl.org/rss/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                     "<channel rdf:about=\"http://bench.example/rss\"><title>Bench</title>"
                     "<link>http://bench.example/</link><description>Generated</description>"
                     "<dc:date>2006-05-30T10:00:00Z</dc:date><items><rdf:Seq>";
    for (int i = 1; i <= Items; ++i)
        xml += "<rdf:li rdf:resource=\"http://bench.example/" + QByteArray::number(i) + "\"/>";
    xml += "</rdf:Seq></items></channel>\n";
    for (int i = 1; i <= Items; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<item rdf:about=\"http://bench.example/" + n + "\"><title>Headline number " + n
               + " about the day</title><link>http://bench.example/" + n
               + "</link><description>Story " + n
               + " says something at moderate length, as stories do.</description>"
                 "<dc:date>2006-05-30T10:00:00Z</dc:date></item>\n";
    }
    return xml + "</rdf:RDF>\n";
}

struct FeedFile {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    explicit FeedFile(const QByteArray& content) : bytes(content)
    {
        path = dir.filePath("feed.xml");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

const FeedFile& rss20File()
{
    static const FeedFile file(rss20Feed());
    return file;
}

const FeedFile& rss10File()
{
    static const FeedFile file(rss10Feed());
    return file;
}

void loadChannel(benchmark::State& state, const FeedFile& feed)
{
    for (auto _ : state) {
        model::clsNewsChannel channel;
        if (!channel.Load(feed.path, 1) || channel.Count() != Items) {
            state.SkipWithError("the feed did not load in full");
            return;
        }
        benchmark::DoNotOptimize(channel.Count());
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

void bareParse(benchmark::State& state, const FeedFile& feed)
{
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(feed.bytes.constData(), int(feed.bytes.size()), "feed.xml", nullptr,
                                      XML_PARSE_NONET);
        if (!doc) {
            state.SkipWithError("libxml2 refused the feed");
            return;
        }
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

void BM_LoadRss20(benchmark::State& state) { loadChannel(state, rss20File()); }
void BM_BareParseRss20(benchmark::State& state) { bareParse(state, rss20File()); }
void BM_LoadRss10(benchmark::State& state) { loadChannel(state, rss10File()); }
void BM_BareParseRss10(benchmark::State& state) { bareParse(state, rss10File()); }

BENCHMARK(BM_LoadRss20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseRss20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRss10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParseRss10)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
