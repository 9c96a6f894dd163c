// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and normalising a feed from a local file, beside a bare libxml2
// parse of the same bytes, at 10,000 items (about 4 MB), and at 9,000 items
// and twice and four times that: the times must grow in step with the size
// (four times 10,000 would pass the 16 MiB the program reads from a file). Items per second
// for each; the ratio of load to bare parse shows what the safety checks,
// the style sheet and the model cost on top of parsing, and the repair pass
// alone shows its share of a load.
#include "bench_main.h"
#include "model/clsNewsChannel.h"
#include "platform/FeedRepair.h"

#include <QFile>
#include <QTemporaryDir>
#include <libxml/parser.h>

#include <map>
#include <memory>

namespace {

QByteArray rss20Feed(int items)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>Bench</title>"
                     "<link>http://bench.example/</link><description>Generated</description>"
                     "<lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate>\n";
    for (int i = 1; i <= items; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<item><title>Headline number " + n + " about the day</title><link>http://bench.example/"
               + n + "</link><description>&lt;p&gt;Story " + n
               + " says something at moderate length, as stories do, and then a little more, because a "
                 "summary of a real story often runs to a few lines of text.&lt;/p&gt;</description>"
                 "<pubDate>Tue, 30 May 2006 10:00:00 GMT</pubDate><guid>http://bench.example/"
               + n + "</guid></item>\n";
    }
    return xml + "</channel></rss>\n";
}

QByteArray rss10Feed(int items)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                     "xmlns=\"http://purl.org/rss/1.0/\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                     "<channel rdf:about=\"http://bench.example/rss\"><title>Bench</title>"
                     "<link>http://bench.example/</link><description>Generated</description>"
                     "<dc:date>2006-05-30T10:00:00Z</dc:date><items><rdf:Seq>";
    for (int i = 1; i <= items; ++i)
        xml += "<rdf:li rdf:resource=\"http://bench.example/" + QByteArray::number(i) + "\"/>";
    xml += "</rdf:Seq></items></channel>\n";
    for (int i = 1; i <= items; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<item rdf:about=\"http://bench.example/" + n + "\"><title>Headline number " + n
               + " about the day</title><link>http://bench.example/" + n
               + "</link><description>Story " + n
               + " says something at moderate length, as stories do, and then a little more, because a "
                 "summary of a real story often runs to a few lines of text.</description>"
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

// One file per dialect and size, made on first use.
const FeedFile& feedFile(QByteArray (*feed)(int), int items)
{
    static std::map<std::pair<QByteArray (*)(int), int>, std::unique_ptr<FeedFile>> files;
    std::unique_ptr<FeedFile>& file = files[{feed, items}];
    if (!file)
        file = std::make_unique<FeedFile>(feed(items));
    return *file;
}

void loadChannel(benchmark::State& state, QByteArray (*feed)(int))
{
    const int items = int(state.range(0));
    const FeedFile& file = feedFile(feed, items);
    for (auto _ : state) {
        model::clsNewsChannel channel;
        if (!channel.Load(file.path, 1) || channel.Count() != items) {
            state.SkipWithError("the feed did not load in full");
            return;
        }
        benchmark::DoNotOptimize(channel.Count());
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}

void bareParse(benchmark::State& state, QByteArray (*feed)(int))
{
    const int items = int(state.range(0));
    const FeedFile& file = feedFile(feed, items);
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(file.bytes.constData(), int(file.bytes.size()), "feed.xml", nullptr,
                                      XML_PARSE_NONET);
        if (!doc) {
            state.SkipWithError("libxml2 refused the feed");
            return;
        }
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}

// The pass that forgives a fetched feed's everyday mistakes, alone, on a
// clean feed: its share of BM_LoadRss20 at the same size is what every
// load pays for it (at most 5%).
void repairPass(benchmark::State& state, QByteArray (*feed)(int))
{
    const int items = int(state.range(0));
    const FeedFile& file = feedFile(feed, items);
    for (auto _ : state) {
        QByteArray bytes = file.bytes;
        platform::repairFeedMistakes(bytes);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}

void BM_LoadRss20(benchmark::State& state) { loadChannel(state, rss20Feed); }
void BM_BareParseRss20(benchmark::State& state) { bareParse(state, rss20Feed); }
void BM_RepairRss20(benchmark::State& state) { repairPass(state, rss20Feed); }
void BM_LoadRss10(benchmark::State& state) { loadChannel(state, rss10Feed); }
void BM_BareParseRss10(benchmark::State& state) { bareParse(state, rss10Feed); }

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(9000)->Arg(18000)->Arg(36000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadRss20)->Apply(sizes);
BENCHMARK(BM_BareParseRss20)->Apply(sizes);
BENCHMARK(BM_RepairRss20)->Apply(sizes);
BENCHMARK(BM_LoadRss10)->Apply(sizes);
BENCHMARK(BM_BareParseRss10)->Apply(sizes);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
