// The chart as a whole process: `sternkarte --render out.png` (and .svg, .pdf) at 986 x 694, and
// the window's start to its first paint in a new process (offscreen, ended by
// STERNKARTE_END_AFTER_FIRST_PAINT), with each process's CPU seconds (user and system) as a
// counter; bench/startup.sh gives the peak memory of each. Beside them the window alone made and painted in this process,
// where the catalogues' pages are already touched and Qt is up: not the start a user waits for
// (bench/startup.sh measures that from outside as well).
//
//   bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"

#include "bench/process_timing.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {
// Untimed runs before each timing (for a process: the program's file in the page cache).
constexpr double kWarmUp = 0.5;



void renderProcess(benchmark::State& state, const char* suffix)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QString("karte.") + suffix);
    TimeProcess(state,
                {"--render", out, "--size", "986x694", "--date", "2004-10-29", "--time", "21:00", "--centre", "5.5,0"},
                QProcessEnvironment::systemEnvironment());
}

void BM_RenderProcessPng(benchmark::State& state) { renderProcess(state, "png"); }
void BM_RenderProcessSvg(benchmark::State& state) { renderProcess(state, "svg"); }
void BM_RenderProcessPdf(benchmark::State& state) { renderProcess(state, "pdf"); }
BENCHMARK(BM_RenderProcessPng)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_RenderProcessSvg)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_RenderProcessPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// A new process from its start to the window's first paint (the goal: 0.25 s CPU, 50 MB).
void BM_WindowStartProcess(benchmark::State& state)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("STERNKARTE_END_AFTER_FIRST_PAINT", "1");
    TimeProcess(state, {"--date", "2004-10-29", "--time", "21:00"}, environment);
}
BENCHMARK(BM_WindowStartProcess)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// The window made, shown and painted in this process, with the catalogues' pages touched before.
void BM_WindowInThisProcess(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.viewGeometry().viewSize);
    }
}
BENCHMARK(BM_WindowInThisProcess)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
