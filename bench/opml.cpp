// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing an OPML list of many feeds, nested in folders and with every
// other address repeated in other letter case, and writing such a list.
// Run at 1x, 2x and 4x the outlines: the time per outline should stay flat.
#include "bench_main.h"
#include "model/OpmlExport.h"
#include "model/OpmlImport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString address(int i)
{
    return QStringLiteral("http://feeds%1.example.com/rss?id=%2&lang=en").arg(i % 97).arg(i);
}

// `outlines` feeds in folders of 50, every other one a repeat of the one
// before it in capitals.
QByteArray opmlList(int outlines)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<opml version=\"2.0\"><head><title>Bench</title></head><body>\n";
    for (int i = 0; i < outlines; ++i) {
        if (i % 50 == 0)
            xml += i == 0 ? "<outline text=\"folder\">\n" : "</outline><outline text=\"folder\">\n";
        const QString url = i % 2 ? address(i - 1).toUpper() : address(i);
        xml += "<outline type=\"rss\" text=\"Feed " + QByteArray::number(i) + "\" xmlUrl=\"" + url.toHtmlEscaped().toUtf8() + "\"/>\n";
    }
    return xml + "</outline></body></opml>\n";
}

void BM_ImportOpml(benchmark::State& state)
{
    const int outlines = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("list.opml");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(opmlList(outlines));
    file.close();
    QStringList held;
    for (int i = 0; i < outlines / 10; ++i)
        held.append(address(i * 2));

    for (auto _ : state) {
        const model::OpmlImport result = model::importOpmlFile(path, held);
        if (!result.ok || result.added.size() + result.skipped.size() != outlines)
            state.SkipWithError("the import lost outlines");
        benchmark::DoNotOptimize(result.added.size());
    }
    state.SetItemsProcessed(state.iterations() * outlines);
}
BENCHMARK(BM_ImportOpml)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_ExportOpml(benchmark::State& state)
{
    const int feeds = static_cast<int>(state.range(0));
    QList<model::OpmlFeed> list;
    for (int i = 0; i < feeds; ++i)
        list.append({address(i), QStringLiteral("Feed & <news> %1 \u00e9").arg(i)});
    QTemporaryDir dir;
    const QString path = dir.filePath("list.opml");
    for (auto _ : state) {
        if (!model::writeOpmlFile(path, list))
            state.SkipWithError("the list was not written");
    }
    state.SetItemsProcessed(state.iterations() * feeds);
}
BENCHMARK(BM_ExportOpml)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN();
