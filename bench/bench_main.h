// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main of each benchmark program: the benchmarks run inside a Qt
// application, a core one for the model (event loop, network access) and a
// widget one for the windows, offscreen unless a platform is chosen.
#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace benchsupport {

template <typename Application>
int runBenchmarks(int argc, char** argv)
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

inline void offscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace benchsupport

#define HEADLINER_MODEL_BENCHMARK_MAIN()                                     \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        return benchsupport::runBenchmarks<QCoreApplication>(argc, argv);    \
    }

#define HEADLINER_WIDGETS_BENCHMARK_MAIN()                                   \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        benchsupport::offscreenUnlessChosen();                               \
        return benchsupport::runBenchmarks<QApplication>(argc, argv);        \
    }
