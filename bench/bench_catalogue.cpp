// Start-up cost of the catalogues: inflate, split and parse all of them, the star details that
// the first star box inflates (the document keeps them afterwards), and the star table rebuild
// that runs on every keystroke in the year field. Each warms up untimed first.
#include "catalogue/catalogues.h"

#include <benchmark/benchmark.h>

namespace {
constexpr double kWarmUp = 0.2;
} // namespace

static void BM_LoadStartupCatalogues(benchmark::State& state)
{
    for (auto _ : state) {
        CatalogueLists lists;
        LoadStartupCatalogues(lists);
        StarTable table;
        BuildStarTable(lists.starPositionText, table);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_LoadStartupCatalogues)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

static void BM_InflateStarDetails(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> details;
        LoadCatalogue(details, "star6");
        benchmark::DoNotOptimize(details.data());
    }
}
BENCHMARK(BM_InflateStarDetails)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

static void BM_BuildStarTable(benchmark::State& state)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    StarTable table;
    for (auto _ : state) {
        BuildStarTable(lists.starPositionText, table);
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["stars"] = static_cast<double>(table.size());
}
BENCHMARK(BM_BuildStarTable)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

BENCHMARK_MAIN();
