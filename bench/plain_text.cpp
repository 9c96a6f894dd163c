// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text a title shows as (platform::displayText).
// BM_DisplayTextOfMarkup: titles that are mostly markup, so every character
// is read: tags with quoted attributes, comments, code, known and unknown
// references, and "<" and "&" that open nothing, at 1x, 2x and 4x. It must
// grow linearly.
// BM_DisplayTextOfAnEndlessTitle: a title of 12 MB cut to a tooltip's
// length; its cost must follow the length shown, not the title's.
// BM_UnendedTag: a "<" whose tag never ends, followed by many more "<": the
// first is found out once, not once for each.
#include "bench_main.h"
#include "platform/PlainText.h"

namespace {

constexpr qsizetype Unbounded = qsizetype(1) << 40;

QString markupOfLength(qsizetype length)
{
    const QString piece = QStringLiteral(
        "<a href=\"http://x.example/?a=1&b=2\" title='>'>Link</a><!-- note --> &amp; &#x2019; &unknown; "
        "a < b &c <script>var x = '<b>';</script><br/><sup>2</sup>&#146; ");
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    return text;
}

void BM_DisplayTextOfMarkup(benchmark::State& state)
{
    const QString title = markupOfLength(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::displayText(title, Unbounded));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * title.size() * 2);
}
BENCHMARK(BM_DisplayTextOfMarkup)
    ->Arg(1 << 20)
    ->Arg(2 << 20)
    ->Arg(4 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_DisplayTextOfAnEndlessTitle(benchmark::State& state)
{
    const QString title = QStringLiteral("Breaking news ").repeated(12 * 1024 * 1024 / 14);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::displayText(title, platform::FullTitleLength));
    state.counters["title_chars"] = double(title.size());
}
BENCHMARK(BM_DisplayTextOfAnEndlessTitle)->Unit(benchmark::kMicrosecond);

void BM_UnendedTag(benchmark::State& state)
{
    const QString title = QStringLiteral("<a title=x ") + QStringLiteral("<b ").repeated(state.range(0) / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::displayText(title, Unbounded));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnendedTag)
    ->Arg(1 << 20)
    ->Arg(2 << 20)
    ->Arg(4 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_MODEL_BENCHMARK_MAIN()
