// The comets and asteroids on the chart, side by side with the start view without them:
//   StartViewKept             the start view as the window paints it (kept surface and positions)
//   StartViewMinorBodiesKept  the same with every built-in comet and asteroid on and no limit
//                             (about 2,100 bodies, their places kept while the instant rests):
//                             its share is the difference to StartViewKept
//   MinorBodiesTick           one time tick: every body placed at an instant a step later, then
//                             the paint
//   MinorBodiesPlacesOnly     the places alone at each new instant
//
//   bench_minor_paint --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "bench/paint_fixture.h"
#include "bench/qt_bench_main.h"
#include "catalogue/minor_bodies.h"
#include "core/minor_body_sky.h"

#include <QApplication>

namespace {

constexpr double kJd = 2461041.5;  // 2026 January 1

ChartState WithMinorBodies()
{
    ChartState state;
    state.showAsteroids = true;
    state.showComets = true;
    state.asteroidMagLimit = 99.0;
    state.cometMagLimit = 99.0;
    return state;
}

void BM_StartViewKept(benchmark::State& bench)
{
    TimeKeptPaints(bench, ChartState{});
}
BENCHMARK(BM_StartViewKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_StartViewMinorBodiesKept(benchmark::State& bench)
{
    const ChartState state = WithMinorBodies();
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    QtChartCanvas surface(0, 0);
    MinorBodySky minor(BuiltInMinorBodies());
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    scene.chartInstant = [] { return kJd; };
    for (auto _ : bench) {
        scene.minorBodies = &minor.placesAt(state, kJd);  // kept: the instant rests
        const QImage& image = PaintChartImage(surface, scene, kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["bodies"] = static_cast<double>(minor.placesAt(state, kJd).size());
}
BENCHMARK(BM_StartViewMinorBodiesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_MinorBodiesTick(benchmark::State& bench)
{
    const ChartState state = WithMinorBodies();
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    QtChartCanvas surface(0, 0);
    MinorBodySky minor(BuiltInMinorBodies());
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    double jd = kJd;
    scene.chartInstant = [&jd] { return jd; };
    for (auto _ : bench) {
        jd += 0.25;  // the default step of the time animation
        scene.minorBodies = &minor.placesAt(state, jd);
        const QImage& image = PaintChartImage(surface, scene, kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MinorBodiesTick)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_MinorBodiesPlacesOnly(benchmark::State& bench)
{
    const ChartState state = WithMinorBodies();
    MinorBodySky minor(BuiltInMinorBodies());
    double jd = kJd;
    for (auto _ : bench) {
        jd += 0.25;
        benchmark::DoNotOptimize(minor.placesAt(state, jd).data());
    }
}
BENCHMARK(BM_MinorBodiesPlacesOnly)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] {
        LoadedCatalogues();
        BuiltInMinorBodies();
    });
}
