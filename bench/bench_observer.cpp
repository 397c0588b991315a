// The observer's cost: one night of "Heute Nacht" (every body's rise, culmination and set and
// the twilights), and the horizon layer on the chart's surface beside the grid layer, a layer
// of like size on the same surface.
//
//   bench_observer --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "chart/chart_view.h"
#include "chart/grid_layer.h"
#include "chart/horizon_layer.h"
#include "chart/qt_chart_canvas.h"
#include "core/calendar.h"
#include "core/observer.h"
#include "core/tonight.h"

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {
constexpr int kWidth = 986;
constexpr int kHeight = 694;
const double kNight = JulianDayFromDate(2024, 12, 21) + 11.0 / 24.0;
// Untimed runs before each timing: the surface's memory touched, the caches warm.
constexpr double kWarmUp = 0.2;

ChartState BerlinAtTheZenith()
{
    ChartState state;
    state.observer.located = true;
    state.observer.latitude = 52.52;
    state.observer.longitude = 13.40;
    state.observer.showHorizon = true;
    state.zoom = 0.5;
    ZenithInChart(state, kNight + 0.4, state.centreRa, state.centreDec);
    return state;
}

// Each run a night later: the places of a night already computed are kept, and a new date is
// what the page computes afresh.
void TonightInBerlin(benchmark::State& s)
{
    int night = 0;
    for (auto _ : s)
        benchmark::DoNotOptimize(NightAt(kNight + (night++ % 400), 52.52, 13.40));
}
BENCHMARK(TonightInBerlin)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

void HorizonLayer(benchmark::State& s)
{
    const ChartState state = BerlinAtTheZenith();
    QtChartCanvas canvas(kWidth, kHeight);
    ChartView view;
    view.build(state, kWidth, kHeight);
    for (auto _ : s)
        DrawHorizonLayer(canvas, view, state, kNight + 0.4);
}
BENCHMARK(HorizonLayer)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void GridLayer(benchmark::State& s)
{
    const ChartState state = BerlinAtTheZenith();
    QtChartCanvas canvas(kWidth, kHeight);
    ChartView view;
    view.build(state, kWidth, kHeight);
    for (auto _ : s)
        DrawGridLayer(canvas, view);
}
BENCHMARK(GridLayer)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
