// One report of a connected mount on the real window (986 x 694 chart pixels): what the window
// does when the link hands it a new place (the mount's place taken into the chart's state, the
// chart repainted with the reticle, the status line written), with the chart following the
// mount and without, against a plain repaint of the same chart. A report must be on the screen
// within 100 ms; a simulator reports four times a second.
//
//   bench_telescope --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"
#include "app/telescope_link.h"

#include "bench/bench_window.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

MainWindow& Window() { return BenchWindow(986, 694, false); }

// A slew's reports: a place that moves a little from one report to the next.
void Report(benchmark::State& bench, bool follow)
{
    MainWindow& form = Window();
    if (form.followsMount() != follow)
        form.toggleFollowMount();
    TelescopeLink& link = *form.telescopeLink();
    double ra = 5.0, dec = 10.0;
    for (auto _ : bench) {
        ra += 0.001;
        dec += 0.01;
        if (dec > 80.0)
            dec = 10.0;
        emit link.positionReported(ra, dec);
    }
    if (form.followsMount())
        form.toggleFollowMount();
}
void BM_MountReport(benchmark::State& bench) { Report(bench, false); }
void BM_MountReportFollowed(benchmark::State& bench) { Report(bench, true); }
BENCHMARK(BM_MountReport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);
BENCHMARK(BM_MountReportFollowed)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

void BM_PlainRepaint(benchmark::State& bench)
{
    MainWindow& form = Window();
    for (auto _ : bench)
        form.repaintChart();
}
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] { Window().chartState().dateYear = 2024; },
                                         [] { CloseBenchWindow(); });
}
