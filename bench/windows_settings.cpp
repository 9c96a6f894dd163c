// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog with long location lists: filling the list with the
// feeds' titles and failures and sizing its columns, saving one more
// location (checked against every row), and reading a long refresh text.
#include "bench_main.h"
#include "windows/RefreshMinutes.h"
#include "windows/frmSettings.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList locations(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("http://feeds.example/%1/rss.xml").arg(i));
    return list;
}

// Every feed titled, every tenth failed, as the reader answers.
QList<windows::FeedStatus> statuses(const QStringList& locations)
{
    QList<windows::FeedStatus> answer;
    answer.reserve(locations.size());
    for (qsizetype i = 0; i < locations.size(); ++i)
        answer.append({QStringLiteral("Channel %1").arg(i), i % 10 == 0 ? QStringLiteral("HTTP 404") : QString()});
    return answer;
}

void BM_OpenWithLocations(benchmark::State& state)
{
    const QStringList list = locations(static_cast<int>(state.range(0)));
    frmSettings dialog;
    dialog.setFeedStatusLookup(statuses);
    for (auto _ : state) {
        dialog.OpenModeless(list);
        dialog.hide();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenWithLocations)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SaveIntoLongList(benchmark::State& state)
{
    frmSettings dialog;
    dialog.OpenModeless(locations(static_cast<int>(state.range(0))));
    int added = 0;
    for (auto _ : state) {
        dialog.cmdNew()->click();
        dialog.txtUrl()->setText(QStringLiteral("http://added.example/%1").arg(added++));
        dialog.cmdSave()->click();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveIntoLongList)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_RefreshText(benchmark::State& state)
{
    const QString text = QString(static_cast<int>(state.range(0)), u' ') + QStringLiteral("1")
        + QString(static_cast<int>(state.range(0)), u'0');
    for (auto _ : state)
        benchmark::DoNotOptimize(windows::refreshMinutesFromText(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefreshText)->Arg(100000)->Arg(200000)->Arg(400000)->Complexity();

} // namespace

HEADLINER_WIDGETS_BENCHMARK_MAIN()
