// The chart without a window, as a whole process: `sternkarte --render out.png` (and .svg,
// .pdf) at 986 x 694, beside the start of the window to its first paint (in this process, on
// the offscreen platform: building the window, loading the catalogues, showing and painting).
//
//   bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {
void renderProcess(benchmark::State& state, const char* suffix)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QString("karte.") + suffix);
    for (auto _ : state) {
        QProcess program;
        program.start(STERNKARTE_PROGRAM, {"--render", out, "--size", "986x694", "--date", "2004-10-29", "--time",
                                           "21:00", "--centre", "5.5,0"});
        if (!program.waitForFinished(60000) || program.exitCode() != 0)
            state.SkipWithError("the render command failed");
    }
}

void BM_RenderProcessPng(benchmark::State& state) { renderProcess(state, "png"); }
void BM_RenderProcessSvg(benchmark::State& state) { renderProcess(state, "svg"); }
void BM_RenderProcessPdf(benchmark::State& state) { renderProcess(state, "pdf"); }
BENCHMARK(BM_RenderProcessPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderProcessSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderProcessPdf)->Unit(benchmark::kMillisecond);

void BM_WindowStartToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow form;
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.viewGeometry().viewSize);
    }
}
BENCHMARK(BM_WindowStartToFirstPaint)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv);
}
