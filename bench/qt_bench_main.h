#pragma once
// The main of a benchmark that needs a Qt application: the offscreen platform unless another
// is set, the application of type App, then `prepare` (loading what every benchmark shares,
// outside the timings), then every benchmark asked for, printed by `reporter` (the console's
// when none is given).

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <functional>

template <typename App>
int RunQtBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr,
                    const std::function<void()>& prepare = {})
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
    return 0;
}
