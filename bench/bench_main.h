#pragma once

// The main of each model benchmark: the model needs a Qt application (event
// loop, network access) around the benchmarks.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#define HEADLINER_MODEL_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv)                      \
    {                                                    \
        QCoreApplication app(argc, argv);                \
        benchmark::Initialize(&argc, argv);              \
        benchmark::RunSpecifiedBenchmarks();             \
        benchmark::Shutdown();                           \
        return 0;                                        \
    }
