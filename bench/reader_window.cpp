// The reader window with a day's news of 100 channels: start-up from the day
// file until the tree is filled, filling the tree alone, finding a node by
// path, and the resident memory of a reader holding the news. Sizes run at
// 1x, 2x and 4x the 10,000 items of a realistic day.
#include "bench_day_file.h"
#include "bench_main.h"
#include "reader/DayFiles.h"
#include "reader/frmMain.h"
#include "windows/frmMenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

constexpr int Channels = 100;
const QDateTime benchDay(QDate(2026, 3, 14), QTime(10, 0));

// A program folder holding the day file and a settings file without feeds.
struct Folder {
    explicit Folder(int itemsPerChannel)
    {
        dayCache = dayfiles::cachePath(dir.path(), benchDay.date());
        QDir().mkpath(dir.path() + "/xml");
        writeDayFile(itemsPerChannel);
    }
    void writeDayFile(int itemsPerChannel)
    {
        QFile file(dayCache);
        file.open(QIODevice::WriteOnly);
        file.write(benchsupport::dayFile(Channels, itemsPerChannel, benchsupport::HeadlineNames::ItemAndChannel));
    }
    ReaderServices services() const
    {
        ReaderServices services;
        services.programFolder = dir.path();
        services.settingsFile = dir.path() + "/settings.json";
        services.now = [] { return benchDay; };
        return services;
    }
    QTemporaryDir dir;
    QString dayCache;
};

// Load rewrites the day file from what it read, so every round starts from the same file.
void BM_StartUpFromDayFile(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    Folder folder(itemsPerChannel);
    for (auto _ : state) {
        auto reader = std::make_unique<frmMain>(folder.services());
        reader->Load();
        if (reader->newsTree()->tvwMenu()->topLevelItemCount() != Channels)
            state.SkipWithError("the tree was not filled");
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_StartUpFromDayFile)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_ShowNewsTree(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    Folder folder(itemsPerChannel);
    frmMain reader(folder.services());
    reader.Load();
    for (auto _ : state)
        reader.ShowNewsTree();
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_ShowNewsTree)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_FindNodeByPath(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    Folder folder(itemsPerChannel);
    frmMain reader(folder.services());
    reader.Load();
    frmMenu* tree = reader.newsTree();
    int n = 0;
    for (auto _ : state) {
        const QString path = QStringLiteral("%1/%2").arg(n % Channels + 1).arg(n % itemsPerChannel + 1);
        benchmark::DoNotOptimize(tree->selectNodeByKey(path));
        ++n;
    }
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_FindNodeByPath)->Arg(100)->Arg(200)->Arg(400);

// Reading a long feed list from the store (a repeated location is dropped).
void BM_LoadSettingsLocations(benchmark::State& state)
{
    Folder folder(1);
    platform::SettingPairs locations;
    for (int i = 1; i <= state.range(0); ++i)
        locations.append({QString::number(i), QStringLiteral("http://feeds.example/%1.xml").arg(i)});
    platform::SettingsStore(folder.services().settingsFile).ReplaceSection("Locations", locations);
    for (auto _ : state) {
        frmMain reader(folder.services());
        reader.LoadSettings();
    }
    state.counters["locations"] = double(state.range(0));
}
BENCHMARK(BM_LoadSettingsLocations)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// Growth of the resident set while a reader holds the news (tree included).
void BM_ReaderMemory(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    Folder folder(itemsPerChannel);
    long grown = 0;
    for (auto _ : state) {
        malloc_trim(0);  // freed memory of earlier rounds goes back first
        const long before = residentKiB();
        auto reader = std::make_unique<frmMain>(folder.services());
        reader->Load();
        grown = residentKiB() - before;
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = Channels * itemsPerChannel;
    state.counters["rss_growth_MiB"] = double(grown) / 1024.0;
    state.counters["rss_MiB"] = double(residentKiB()) / 1024.0;
}
BENCHMARK(BM_ReaderMemory)->Arg(100)->Arg(200)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_WIDGETS_BENCHMARK_MAIN()
