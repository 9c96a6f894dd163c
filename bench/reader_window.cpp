// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader window with a day's news: start-up from the day file until the
// tree is filled, filling the tree alone (from its first state, and keeping a
// place the user left: the second may cost at most 10% more), finding a node
// by path, and the resident memory of a reader holding the news. Start-up,
// ShowNewsTree and memory run at 10,000, 40,000 and 100,000 items (channels
// of 100 items: a long feed list), where start-up must stay within 1 s,
// ShowNewsTree within 500 ms and the memory within 1.5 KB an item; the others
// at 1x, 2x and 4x the 10,000 items of 100 channels of a realistic day. Filling the tree when
// one title is 12 MB long must take less than 50 ms. A key press in the
// tree's find box, the first after a fill among them, must take less than
// 100 ms at 100,000 items.
#include "bench_day_file.h"
#include "bench_main.h"
#include "reader/DayFiles.h"
#include "reader/frmMain.h"
#include "windows/frmMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

constexpr int Channels = 100;
constexpr int ItemsPerLongListChannel = 100;
const QDateTime benchDay(QDate(2026, 3, 14), QTime(10, 0));

// A program folder holding the day file and a settings file without feeds.
struct Folder {
    explicit Folder(int itemsPerChannel, int channels = Channels)
    {
        dayCache = dayfiles::cachePath(dir.path(), benchDay.date());
        QDir().mkpath(dir.path() + "/xml");
        writeDayFile(itemsPerChannel, channels);
    }
    void writeDayFile(int itemsPerChannel, int channels)
    {
        QFile file(dayCache);
        file.open(QIODevice::WriteOnly);
        file.write(benchsupport::dayFile(channels, itemsPerChannel, benchsupport::HeadlineNames::ItemAndChannel));
    }
    ReaderServices services() const
    {
        ReaderServices services;
        services.folders = platform::Folders::besideProgramFolder(dir.path());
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
    const int channels = int(state.range(0));
    Folder folder(ItemsPerLongListChannel, channels);
    for (auto _ : state) {
        auto reader = std::make_unique<frmMain>(folder.services());
        reader->Load();
        if (reader->newsTree()->tvwMenu()->topLevelItemCount() != channels)
            state.SkipWithError("the tree was not filled");
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = channels * ItemsPerLongListChannel;
}
BENCHMARK(BM_StartUpFromDayFile)->ArgName("channels")->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ShowNewsTree(benchmark::State& state)
{
    const int channels = int(state.range(0));
    Folder folder(ItemsPerLongListChannel, channels);
    frmMain reader(folder.services());
    reader.Load();
    for (auto _ : state)
        reader.ShowNewsTree();
    state.counters["items"] = channels * ItemsPerLongListChannel;
}
BENCHMARK(BM_ShowNewsTree)->ArgName("channels")->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

// Filling the tree anew, as every download and refresh does. Arg 0: the tree
// as a fill leaves it (nothing folded, the first node selected, at the top);
// 1: every other channel folded, an item far down selected and scrolled to,
// all of which is found again by location and link.
void BM_RebuildTree(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    const bool placed = state.range(1) != 0;
    Folder folder(itemsPerChannel);
    frmMain reader(folder.services());
    reader.Load();
    frmMenu* tree = reader.newsTree();
    const QString selected = QStringLiteral("%1/%2").arg(Channels * 3 / 5).arg(itemsPerChannel / 2);
    if (placed) {
        for (int c = 0; c < Channels; c += 2)
            tree->tvwMenu()->topLevelItem(c)->setExpanded(false);
        tree->selectNodeByKey(selected);
        tree->scrollNodeToTop(QStringLiteral("%1/1").arg(Channels / 2));
    }
    for (auto _ : state)
        reader.FillNewsTree();
    if (placed && (tree->selectedKey() != selected || tree->tvwMenu()->topLevelItem(0)->isExpanded()))
        state.SkipWithError("the place was not kept");
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_RebuildTree)
    ->ArgNames({"items_per_channel", "placed"})
    ->ArgsProduct({{100, 200, 400}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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

QStringList keysOf(const QString& phrase)
{
    QStringList typed;
    for (qsizetype length = 1; length <= phrase.size(); ++length)
        typed << phrase.left(length);
    typed << QString();
    return typed;
}

// Typing into the tree's find box: each key narrows (or widens) the tree in
// one pass over its nodes, and the view lays out and paints again. Sizes run
// at 1x, 2x and 4x of 25,000 items. worst 0: a phrase typed a key at a time
// and cleared, the mean of its keys; 1: from every node shown to a handful
// and back, as a paste or Escape does.
void BM_FindKeyPress(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    Folder folder(itemsPerChannel);
    frmMain reader(folder.services());
    reader.Load();
    frmMenu* tree = reader.newsTree();
    tree->show();
    QCoreApplication::processEvents();
    const QStringList texts = state.range(1) == 0 ? keysOf(QStringLiteral("Headline 17 of channel 42"))
                                                  : QStringList{QStringLiteral("7 of channel 42"), QString()};
    qsizetype next = 0;
    for (auto _ : state) {
        tree->findBox()->setText(texts.at(next));
        QCoreApplication::processEvents();  // the view lays out and paints what the key left
        next = (next + 1) % texts.size();
    }
    tree->findBox()->setText(QStringLiteral("headline 17 of channel 42"));
    if (tree->nodeByKey(QStringLiteral("42/17"))->isHidden() || !tree->nodeByKey(QStringLiteral("41/17"))->isHidden())
        state.SkipWithError("the find did not narrow the tree");
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_FindKeyPress)
    ->ArgNames({"items_per_channel", "worst"})
    ->ArgsProduct({{250, 500, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// After a fill, the keyboard arriving in the find box (Ctrl+F), then the
// first key typed there: every node's text is folded by then, in idle time
// after the fill or, what is left of it, as the keyboard arrives.
// Sizes run at 10,000, 40,000 and 100,000 items; the goal for each is the
// same 100 ms at 100,000. timed 0: the first key typed, "s", which every
// item's description holds and no channel's title, so every item is looked
// at; 1: Ctrl+F straight after the fill, with no idle time at all; 2: Ctrl+F
// once the program has been idle.
void BM_FirstFindAfterAFill(benchmark::State& state)
{
    const int itemsPerChannel = int(state.range(0));
    const bool timesFocus = state.range(1) != 0;
    const bool idleFirst = state.range(1) == 2;
    Folder folder(itemsPerChannel);
    frmMain reader(folder.services());
    reader.Load();
    frmMenu* tree = reader.newsTree();
    tree->show();
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before the fill: emptying it folds every node as well.
        tree->findBox()->setText(QString());
        tree->focusTree();
        reader.FillNewsTree();
        QCoreApplication::processEvents();
        while (idleFirst && tree->foldingAhead())
            QCoreApplication::processEvents();
        if (!timesFocus) {
            tree->focusFindBox();
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
        if (timesFocus)
            tree->focusFindBox();
        else
            tree->findBox()->setText(QStringLiteral("s"));
        QCoreApplication::processEvents();  // the view lays out and paints what the key left
    }
    if (!tree->findBox()->hasFocus() || tree->nodeByKey(QStringLiteral("1/1"))->isHidden())
        state.SkipWithError("the find box did not take the keyboard, or the find hid a node that holds the key");
    state.counters["items"] = Channels * itemsPerChannel;
}
BENCHMARK(BM_FirstFindAfterAFill)
    ->ArgNames({"items_per_channel", "timed"})
    ->ArgsProduct({{100, 400, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// One channel whose second item has a title of 12 MB: words (`blanks` 0),
// or white space alone (1), which shows nothing, so all of it is read.
QByteArray dayFileWithAnEndlessTitle(bool blanks)
{
    const QByteArray endless = blanks ? QByteArray(" \t\n").repeated(12 * 1024 * 1024 / 3)
                                      : QByteArray("Breaking news ").repeated(12 * 1024 * 1024 / 14);
    QByteArray xml = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                     "<channel xmlns=\"http://my.netscape.com/rdf/simple/0.9/\" rdf:about=\"http://feeds.example/1\">"
                     "<lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate><title>Channel</title>"
                     "<link>http://feeds.example/1/</link><description>d</description>\n";
    for (int i = 1; i <= 3; ++i) {
        const QByteArray title = i == 2 ? endless : "Headline " + QByteArray::number(i);
        xml += "<item><title>" + title + "</title><link>http://feeds.example/1/" + QByteArray::number(i)
               + "</link><description>&lt;p&gt;A story.&lt;/p&gt;</description></item>\n";
    }
    return xml + "</channel>\n</rdf:RDF>\n";
}

// A reader started from a day file with one 12 MB title among the news.
std::unique_ptr<frmMain> readerWithAnEndlessTitle(benchmark::State& state, const Folder& folder)
{
    QFile file(folder.dayCache);
    file.open(QIODevice::WriteOnly);
    file.write(dayFileWithAnEndlessTitle(state.range(0) != 0));
    file.close();
    auto reader = std::make_unique<frmMain>(folder.services());
    reader->Load();
    if (reader->newsTree()->tvwMenu()->topLevelItemCount() != 1)
        state.SkipWithError("the tree was not filled");
    return reader;
}

// Showing that news in the tree: nothing shown may cost in proportion to
// the title.
void BM_FillNewsTreeWithAnEndlessTitle(benchmark::State& state)
{
    Folder folder(1);
    const auto reader = readerWithAnEndlessTitle(state, folder);
    for (auto _ : state)
        reader->FillNewsTree();
}
BENCHMARK(BM_FillNewsTreeWithAnEndlessTitle)->ArgName("blanks")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole step after a load: the tree, then the day file written back
// with the title whole (12 MB) and the bar's ticker file.
void BM_ShowNewsTreeWithAnEndlessTitle(benchmark::State& state)
{
    Folder folder(1);
    const auto reader = readerWithAnEndlessTitle(state, folder);
    for (auto _ : state)
        reader->ShowNewsTree();
}
BENCHMARK(BM_ShowNewsTreeWithAnEndlessTitle)->ArgName("blanks")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// Growth of the resident set while a reader holds the news (tree included),
// and of the heap in use, which tells what the news holds from what the
// allocator keeps of freed memory.
void BM_ReaderMemory(benchmark::State& state)
{
    const int channels = int(state.range(0));
    Folder folder(ItemsPerLongListChannel, channels);
    long grown = 0;
    double heapGrown = 0;
    double heapFree = 0;
    double mapped = 0;
    for (auto _ : state) {
        malloc_trim(0);  // freed memory of earlier rounds goes back first
        const long before = residentKiB();
        const std::size_t heapBefore = mallinfo2().uordblks;
        auto reader = std::make_unique<frmMain>(folder.services());
        reader->Load();
        grown = residentKiB() - before;
        const struct mallinfo2 after = mallinfo2();
        heapGrown = double(after.uordblks) - double(heapBefore);
        heapFree = double(after.fordblks);
        mapped = double(after.hblkhd);
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    const int items = channels * ItemsPerLongListChannel;
    state.counters["items"] = items;
    state.counters["rss_growth_MiB"] = double(grown) / 1024.0;
    state.counters["rss_bytes_per_item"] = double(grown) * 1024.0 / items;
    state.counters["heap_bytes_per_item"] = heapGrown / items;
    state.counters["heap_free_MiB"] = heapFree / (1024.0 * 1024.0);
    state.counters["mapped_MiB"] = mapped / (1024.0 * 1024.0);
    state.counters["rss_MiB"] = double(residentKiB()) / 1024.0;
}
BENCHMARK(BM_ReaderMemory)->ArgName("channels")->Arg(100)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

HEADLINER_WIDGETS_BENCHMARK_MAIN()
