// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The news bar under a large ticker.
// BM_ScrollingBar: CPU time the running bar uses while its strip scrolls,
// as process CPU time per second of real time, for 50 to 20,000 headlines
// and for one headline of a million characters. A scroll step must cost the
// same whatever the strip holds.
// BM_LayOut: parsing a ticker file and laying the strip out, at 1x, 2x and
// 4x the number of stories; it must grow linearly.
// BM_LayOutAnEndlessHeadline: laying the strip out for one 12 MB headline,
// within 50 ms.
#include "bench_main.h"
#include "newsbar/ExtractNews.h"
#include "newsbar/TickerSource.h"
#include "newsbar/TickerStrip.h"
#include "newsbar/frmdesktop.h"
#include "support/LoopbackServer.h"

#include <QEventLoop>
#include <QTimer>

#include <ctime>

namespace {

constexpr int OneLongHeadline = 0;  // the argument that stands for one very long headline

// A ticker file of `count` stories of a common length, each with a link.
QByteArray tickerOf(int count)
{
    QByteArray file;
    if (count == OneLongHeadline)
        return "STORY 1\nHEADLINE " + QByteArray("Breaking ").repeated(110000)
            + "\nURL http://news.example/story/1\n";
    for (int i = 1; i <= count; ++i) {
        file += "STORY " + QByteArray::number(i) + "\n";
        file += "HEADLINE Headline number " + QByteArray::number(i)
            + " about the events of the day\n";
        file += "URL http://news.example/story/" + QByteArray::number(i) + "\n";
    }
    return file;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ScrollingBar(benchmark::State& state)
{
    const int stories = int(state.range(0));
    testsupport::LoopbackServer server;
    server.serve("/tickerdata/story3.dat", tickerOf(stories), "text/plain");
    NewsBarServices services;
    services.tickerAddress = server.url("/tickerdata/story3.dat");
    // 20,000 headlines of this length come to 1.9 MiB: the bench lifts the
    // ticker's size cap, it measures the strip and not the cap.
    services.fetchLimits.maxBytes = 4 * 1024 * 1024;
    frmdesktop bar(services);
    bar.show();
    bool loaded = false;
    bar.LoadPage([&loaded] { loaded = true; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (bar.picTicker()->labelCount() != std::max(stories, 1) + 1) {
        state.SkipWithError("the headlines did not load");
        return;
    }
    auto* scrolling = bar.findChild<QTimer*>("Timer1");
    int ticks = 0;
    QObject::connect(scrolling, &QTimer::timeout, [&ticks] { ++ticks; });
    scrolling->start();
    runEventsFor(200);  // settle: first paints, font caches

    ticks = 0;
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuBefore = processCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        runEventsFor(1000);
        cpu += processCpuSeconds() - cpuBefore;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    }
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    state.counters["cpu_us_per_tick"] = ticks > 0 ? 1e6 * cpu / ticks : 0;
    state.counters["strip_left_twips"] = bar.picTicker()->leftTwips();
}

BENCHMARK(BM_ScrollingBar)
    ->ArgName("headlines")
    ->Arg(50)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(OneLongHeadline)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_LayOut(benchmark::State& state)
{
    const int stories = int(state.range(0));
    const QString file = ticker::decode(tickerOf(stories));
    TickerStrip strip({});
    TickerNews news;
    for (auto _ : state) {
        ExtractNews(file, news);
        strip.layOut(news);
        benchmark::DoNotOptimize(strip.widthTwips());
    }
    if (strip.labelCount() != stories + 1)
        state.SkipWithError("the headlines were not laid out");
    state.SetComplexityN(stories);
    state.counters["bytes"] = double(file.size());
}

BENCHMARK(BM_LayOut)
    ->ArgName("headlines")
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Laying the strip out for a ticker whose one headline is 12 MB long, as
// the bar does after every load: measured in the labels' font, as the bar
// measures. It must cost what a line's worth of text costs.
void BM_LayOutAnEndlessHeadline(benchmark::State& state)
{
    const TickerNews news{{QStringLiteral("Breaking news ").repeated(12 * 1024 * 1024 / 14),
                           QStringLiteral("http://news.example/story/1")},
                          {}};
    TickerStrip strip({});
    for (auto _ : state) {
        strip.layOut(news);
        benchmark::DoNotOptimize(strip.widthTwips());
    }
    if (strip.labelCount() != 2)
        state.SkipWithError("the headline was not laid out");
    state.counters["headline_chars"] = double(news.first().Headline.size());
}
BENCHMARK(BM_LayOutAnEndlessHeadline)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_WIDGETS_BENCHMARK_MAIN()
