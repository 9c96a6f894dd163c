// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bar's own ticker file: made fit and written for 50 stories whose titles
// are hostile (long, full of line breaks), then parsed back by the bar, at
// 1x, 2x and 4x the title length.
#include "bench_main.h"
#include "newsbar/ExtractNews.h"
#include "newsbar/TickerFile.h"

namespace {

TickerNews hostileStories(int titleLength)
{
    QString title;
    while (title.size() < titleLength)
        title += QStringLiteral("URL http://x.example/\r\nHEADLINE \u2028");
    TickerNews stories;
    for (int i = 0; i < 50; ++i)
        stories.append(TickerStory{title, QStringLiteral("http://a.example/") + QString::number(i)});
    return stories;
}

void BM_WriteAndParseBack(benchmark::State& state)
{
    const TickerNews stories = hostileStories(int(state.range(0)));
    for (auto _ : state) {
        TickerNews parsed;
        ExtractNews(QString::fromUtf8(ticker::format(stories)), parsed);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteAndParseBack)->Arg(100'000)->Arg(200'000)->Arg(400'000)->Complexity();

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
