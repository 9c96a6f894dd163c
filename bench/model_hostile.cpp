// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile feed shapes loaded at 1x, 2x and 4x their base size, each beside a
// bare libxml2 parse of the same bytes. Every load must grow linearly: the
// time per unit (items_per_second) stays flat from 1x to 4x, and the load
// stays within a small constant of the bare parse.
#include "bench_main.h"
#include "built_once.h"
#include "model/clsNews.h"
#include "model/clsNewsChannel.h"
#include "platform/SafeXmlParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <libxml/parser.h>

namespace {

// The RDF root with the RSS 1.0 namespace as its default, left open: each RDF builder appends its
// channels or items and then the closing tag.
const QByteArray rdfOpen = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
                           "xmlns=\"http://purl.org/rss/1.0/\">\n";

// One RSS item numbered n, the unit counted by the loose-item, sibling-item and day-file shapes.
QByteArray item(int n)
{
    const QByteArray number = QByteArray::number(n);
    return "<item><title>Item " + number + "</title><link>http://bench.example/" + number
           + "</link><description>Story " + number + "</description></item>\n";
}

// One channel whose attribute holds `units` undeclared HTML entities.
QByteArray entitiesInAttribute(int units)
{
    // Each unit adds the eight bytes of "&eacute;" to one attribute value, so at 1x the value runs
    // to 800,000 bytes.
    QByteArray xml = "<rss version=\"0.91\"><channel note=\"";
    for (int i = 0; i < units; ++i)
        xml += "&eacute;";
    return xml + "\"><title>Accents</title></channel></rss>\n";
}

QByteArray manyRdfChannels(int units)
{
    QByteArray xml = rdfOpen;
    for (int i = 0; i < units; ++i)
        xml += "<channel rdf:about=\"http://bench.example/" + QByteArray::number(i) + "\"><title>C</title></channel>\n";
    return xml + "</rdf:RDF>\n";
}

QByteArray manyRssChannels(int units)
{
    QByteArray xml = "<rss version=\"0.91\">\n";
    for (int i = 0; i < units; ++i)
        xml += "<channel><title>Channel " + QByteArray::number(i) + "</title></channel>\n";
    return xml + "</rss>\n";
}

QByteArray looseRssItems(int units)
{
    // The items that follow stand beside the channel, directly under the rss root, not inside it.
    QByteArray xml = "<rss version=\"0.91\"><channel><title>Loose</title></channel>\n";
    for (int i = 0; i < units; ++i)
        xml += item(i);
    return xml + "</rss>\n";
}

QByteArray twoRdfChannelsWithSiblingItems(int units)
{
    QByteArray xml = rdfOpen + "<channel rdf:about=\"http://a/\"><title>A</title></channel>\n"
                     "<channel rdf:about=\"http://b/\"><title>B</title></channel>\n";
    // All items follow both channels as their siblings, outside either of them.
    for (int i = 0; i < units; ++i)
        xml += item(i);
    return xml + "</rdf:RDF>\n";
}

// References to one 64-character entity, a hundred to an item; at 4x the
// expansion stands just under the budget.
QByteArray expansionNearTheBudget(int units)
{
    QByteArray xml = "<!DOCTYPE rss [<!ENTITY e \"" + QByteArray(64, 'e') + "\">]>\n"
                     "<rss version=\"0.91\"><channel><title>Expansion</title>\n";
    // A hundred references of three bytes each, expanding to 100 × 64 = 6,400 characters in each
    // item's description.
    const QByteArray references = QByteArray("&e;").repeated(100);
    // One item per hundred references, so units counts references and any remainder under 100 is
    // dropped.
    for (int i = 0; i < units / 100; ++i)
        xml += "<item><title>Item</title><description>" + references + "</description></item>\n";
    return xml + "</channel></rss>\n";
}

QByteArray dayFileWithManyChannels(int units)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + rdfOpen;
    for (int i = 0; i < units; ++i) {
        // Every channel carries its own date, title, link, description and a single item, so units
        // counts channels and items alike.
        xml += "<channel rdf:about=\"http://bench.example/" + QByteArray::number(i)
               + "\"><lastBuildDate>d</lastBuildDate><title>T</title><link>L</link><description>D</description>"
               + item(i) + "</channel>\n";
    }
    return xml + "</rdf:RDF>\n";
}

// Base sizes (1x) of each shape, in the units its builder counts.
constexpr int kAttributeEntities = 100000;
constexpr int kChannels = 5000;
constexpr int kItems = 10000;
// Divides the budget by 64 characters per reference and by 4 for the largest size, then rounds
// down to whole items of 100; with a budget of 1,000,000 this gives 3,900 references at 1x and
// 15,600 at 4x, expanding to 998,400 characters.
constexpr int kExpansionReferences = int(platform::kMaxEntityExpansion / 64 / 4 / 100 * 100);
constexpr int kDayChannels = 10000;

void loadFeed(benchmark::State& state, QByteArray (*build)(int), int baseUnits)
{
    const int units = baseUnits * int(state.range(0));
    // Built once per shape and size, outside the timed loop, so the BM_Load_ and BM_BareParse_
    // benchmarks of a shape read the same bytes.
    const QByteArray& bytes = benchsupport::builtOnce(build, units);
    for (auto _ : state) {
        model::clsNewsChannel channel;
        // A thrown exception ends the run as an error carrying its message instead of ending the
        // program.
        try {
            benchmark::DoNotOptimize(channel.LoadFromBytes(bytes, QStringLiteral("bench:feed"), 1));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void bareParse(benchmark::State& state, QByteArray (*build)(int), int baseUnits)
{
    const int units = baseUnits * int(state.range(0));
    const QByteArray& bytes = benchsupport::builtOnce(build, units);
    for (auto _ : state) {
        // XML_PARSE_HUGE lifts libxml2's built-in limits so the large shapes are parsed in full,
        // and XML_PARSE_NONET keeps it off the network; a failed parse returns null, which
        // xmlFreeDoc accepts.
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "bench", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_HUGE);
        xmlFreeDoc(doc);
    }
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void loadDayFile(benchmark::State& state)
{
    const int units = kDayChannels * int(state.range(0));
    const QByteArray& bytes = benchsupport::builtOnce(dayFileWithManyChannels, units);
    // The file is written once, before the timed loop, and its directory stays until the function
    // returns.
    QTemporaryDir dir;
    const QString path = dir.filePath("rss_053006.xml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    for (auto _ : state) {
        model::clsNews news;
        // A fresh model each pass; a load that reads back fewer or more channels than were written
        // ends the run as an error rather than reporting its time.
        if (!news.LoadFromCache(path) || news.ChannelCount() != units) {
            state.SkipWithError("the day file did not load in full");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * units);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Defines and registers the two benchmarks of a shape, the model's load and the bare parse, each
// at 1x, 2x and 4x its base size.
#define HOSTILE_SHAPE(name, builder, base)                                                         \
    void BM_Load_##name(benchmark::State& state) { loadFeed(state, builder, base); }               \
    void BM_BareParse_##name(benchmark::State& state) { bareParse(state, builder, base); }        \
    BENCHMARK(BM_Load_##name)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);             \
    BENCHMARK(BM_BareParse_##name)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

HOSTILE_SHAPE(EntitiesInAttribute, entitiesInAttribute, kAttributeEntities)
HOSTILE_SHAPE(ManyRdfChannels, manyRdfChannels, kChannels)
HOSTILE_SHAPE(ManyRssChannels, manyRssChannels, kChannels)
HOSTILE_SHAPE(LooseRssItems, looseRssItems, kItems)
HOSTILE_SHAPE(TwoRdfChannelsSiblingItems, twoRdfChannelsWithSiblingItems, kItems)
HOSTILE_SHAPE(ExpansionNearBudget, expansionNearTheBudget, kExpansionReferences)

void BM_BareParse_DayFile(benchmark::State& state) { bareParse(state, dayFileWithManyChannels, kDayChannels); }
// Named to sit beside BM_BareParse_DayFile in the results, as the pairs the macro makes do.
BENCHMARK(loadDayFile)->Name("BM_Load_DayFile")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse_DayFile)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
