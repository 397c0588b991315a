// The cost of placing 2,000 comets and asteroids at a new instant: what a time tick pays with
// all of them on. The orbits are spread over the kinds the catalogues hold (main-belt
// ellipses, long-period comets near e = 1, a few hyperbolas), and the instant moves a little on
// every iteration, as the clock does, so no place is kept from the last one.
#include <benchmark/benchmark.h>

#include <vector>

#include "astro/conic_orbit.h"
#include "astro/minor_brightness.h"
#include "astro/minor_place.h"

namespace {

std::vector<ConicElements> SpreadOrbits(int count)
{
    std::vector<ConicElements> orbits;
    for (int k = 0; k < count; ++k) {
        ConicElements el;
        const int kind = k % 10;
        el.eccentricity = kind < 7 ? 0.02 + 0.03 * (k % 9) : kind < 9 ? 0.95 + 0.006 * (k % 8) : 1.02 + 0.1 * (k % 5);
        el.perihelionDistanceAu = kind < 7 ? 1.8 + 0.002 * k : 0.3 + 0.001 * k;
        el.inclinationDegrees = (k * 7) % 40;
        el.ascendingNodeDegrees = (k * 37) % 360;
        el.perihelionArgumentDegrees = (k * 101) % 360;
        el.perihelionJd = 2460000.5 + (k * 13) % 2000;
        orbits.push_back(el);
    }
    return orbits;
}

void BM_MinorBodiesTick(benchmark::State& state)
{
    const std::vector<ConicElements> orbits = SpreadOrbits(static_cast<int>(state.range(0)));
    double jd = 2461041.5;
    double sum = 0.0;
    for (auto _ : state) {
        jd += 0.0137;
        for (const ConicElements& el : orbits) {
            MinorBodyView view;
            if (MinorBodyAstrometricView(el, jd, view))
                sum += view.raDegrees + AsteroidMagnitude(8.0, 0.15, view.sunDistanceAu, view.earthDistanceAu,
                                                          view.phaseAngleDegrees);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MinorBodiesTick)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
