#pragma once
// The main of a benchmark that needs a Qt application: the offscreen platform unless another
// is set, the application of type App, then `prepare` (loading what every benchmark shares,
// outside the timings), then every benchmark asked for, printed by `reporter` (the console's
// when none is given), and last `finish`, while the application still exists: every window a
// benchmark keeps must go there, since a widget that outlives the application crashes the exit
// (and the output of a redirected run is lost with it). Exits 0 after a run.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <cstdio>
#include <functional>

template <typename App>
int RunQtBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr,
                    const std::function<void()>& prepare = {}, const std::function<void()>& finish = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    if (finish)
        finish();
    std::fflush(stdout);
    return 0;
}
