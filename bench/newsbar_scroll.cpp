// CPU time the running news bar uses while its strip of 50 headlines scrolls,
// measured as process CPU time per second of real time.
#include "newsbar/TickerStrip.h"
#include "newsbar/frmdesktop.h"
#include "support/LoopbackServer.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int Headlines = 50;

QByteArray fiftyStories()
{
    QByteArray file;
    for (int i = 1; i <= Headlines; ++i) {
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
    testsupport::LoopbackServer server;
    server.serve("/tickerdata/story3.dat", fiftyStories(), "text/plain");
    NewsBarServices services;
    services.tickerAddress = server.url("/tickerdata/story3.dat");
    frmdesktop bar(services);
    bar.show();
    bool loaded = false;
    bar.LoadPage([&loaded] { loaded = true; });
    while (!loaded)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (bar.picTicker()->labelCount() != Headlines + 1) {
        state.SkipWithError("the headlines did not load");
        return;
    }
    bar.findChild<QTimer*>("Timer1")->start();
    runEventsFor(200);  // settle: first paints, font caches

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
    state.counters["strip_left_twips"] = bar.picTicker()->leftTwips();
}

BENCHMARK(BM_ScrollingBar)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
