// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the day file of a collection of 100 channels of 100 items, and
// reading it back.
#include "bench_day_file.h"
#include "bench_main.h"
#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each iteration of every benchmark here counts Channels × ItemsPerChannel = 100 × 100 = 10,000
// items.
constexpr int Channels = 100;
constexpr int ItemsPerChannel = 100;

// Members are built in the order declared, so dir exists before the constructor takes a path in
// it, and it is removed only after news is destroyed.
struct Fixture {
    QTemporaryDir dir;
    QString source;
    model::clsNews news;

    Fixture()
    {
        source = dir.filePath("rss_053006.xml");
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(benchsupport::dayFile(Channels, ItemsPerChannel, benchsupport::HeadlineNames::ItemOnly));
        // Closed before LoadFromCache so the written bytes are on disk when the same path is read.
        file.close();
        news.LoadFromCache(source);
    }
};

Fixture& fixture()
{
    // A function-local static is built on its first call, inside a running benchmark, so after
    // runBenchmarks has made the QCoreApplication; all three benchmarks share it.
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
        // A fresh model each pass, so every load starts from empty; a count other than 100
        // channels also ends the run as an error.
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
