// The paints of bench_paint at 2560 x 1440 chart pixels and a device pixel ratio of 2 (the
// "Big" rows of its table), each against the floor of that size; bench_paint.cpp says what
// each name means and prints the ratios.
#include "bench/paint_fixture.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

void BM_BigFloor(benchmark::State& bench)
{
    const int w = static_cast<int>(kBigWidth * kBigRatio), h = static_cast<int>(kBigHeight * kBigRatio);
    for (auto _ : bench) {
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF000000u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BigFloor)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The floor's fill alone, into memory kept from time to time.
void BM_BigFill(benchmark::State& bench)
{
    QImage image(static_cast<int>(kBigWidth * kBigRatio), static_cast<int>(kBigHeight * kBigRatio),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        image.fill(0xFF000000u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BigFill)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_BigStartViewFresh(benchmark::State& bench)
{
    TimeFreshPaints(bench, ChartState{}, kBigWidth, kBigHeight, kBigRatio);
}
BENCHMARK(BM_BigStartViewFresh)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_BigStartViewKept(benchmark::State& bench)
{
    TimeKeptPaints(bench, ChartState{}, kBigWidth, kBigHeight, kBigRatio);
}
BENCHMARK(BM_BigStartViewKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_BigEveryLayerAllNamesKept(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    TimeKeptPaints(bench, state, kBigWidth, kBigHeight, kBigRatio);
}
BENCHMARK(BM_BigEveryLayerAllNamesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_BigEveryNameKept(benchmark::State& bench)
{
    ChartState state;
    EveryName(state, false);
    TimeKeptPaints(bench, state, kBigWidth, kBigHeight, kBigRatio);
}
BENCHMARK(BM_BigEveryNameKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_BigEveryNameFineKept(benchmark::State& bench)
{
    ChartState state;
    EveryName(state, true);
    TimeKeptPaints(bench, state, kBigWidth, kBigHeight, kBigRatio);
}
BENCHMARK(BM_BigEveryNameFineKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

} // namespace
