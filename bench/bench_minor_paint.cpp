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

// The start view with every comet and asteroid on, ready to paint: the chart's parts kept
// between paints, as the window keeps them, and the bodies' kept places.
struct MinorBodyPaint {
    const ChartState state = WithMinorBodies();
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky{LoadedCatalogues().lists};
    QtChartCanvas surface{0, 0};
    MinorBodySky minor{BuiltInMinorBodies()};
    ChartScene scene{state, stars, LoadedCatalogues().lists, drawn, geometry};
    double jd = kJd;

    MinorBodyPaint()
    {
        scene.skyCache = &sky;
        scene.chartInstant = [this] { return jd; };
    }
    // The bodies placed at the instant (kept while it rests), then the paint.
    void paint()
    {
        scene.minorBodies = &minor.placesAt(state, jd);
        const QImage& image = PaintChartImage(surface, scene, kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
};

void BM_StartViewMinorBodiesKept(benchmark::State& bench)
{
    MinorBodyPaint chart;
    for (auto _ : bench)
        chart.paint(); // kept: the instant rests
    bench.counters["bodies"] = static_cast<double>(chart.minor.placesAt(chart.state, kJd).size());
}
BENCHMARK(BM_StartViewMinorBodiesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_MinorBodiesTick(benchmark::State& bench)
{
    MinorBodyPaint chart;
    for (auto _ : bench) {
        chart.jd += 0.25;  // the default step of the time animation
        chart.paint();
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
