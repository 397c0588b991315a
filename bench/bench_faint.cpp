// The faint stars ("Schwache Sterne", --tief), each timing beside the same without them:
//
// - BM_FaintFirstUse: what the first use of the option costs in a fresh process (this program
//   started again with --faint-first-use, which inflates, reads and files the faint stars once,
//   as BuiltInFaintStarSky does, and reports its time and memory): the time, and as counters the
//   memory kept afterwards and at the peak (resident set, MB) beyond what the process held
//   before. BM_StartupCatalogues beside it: the start-up's catalogues, which the faint stars
//   leave alone.
// - BM_Paint/<view>/<faint>/<limit x 10>: a paint of the chart as the window makes it (kept
//   surface, kept sky positions, the list of drawn stars) at 986 x 694, with the faint stars off
//   (0) and on (1): view 0 zoom 4 round the Pleiades, view 1 zoom 4 in the Milky Way in Cygnus,
//   view 2 the whole sky (zoom 0.5 round 0h/0°); the stars to 10.5 mag, and over the whole sky
//   also to 6 (where the faint stars add almost nothing to draw). The counter gives the stars
//   drawn.
// - BM_FaintLayerByZoom/<zoom x 100>: the faint layer alone round the Pleiades on the real
//   surface, its stars listed as drawn as the painter lists them: its cost beside the stars it
//   draws (counter); BM_ScanEveryFaintStar: a look at every faint star (magnitude and distance
//   only), what a paint without cells would spend before drawing anything.
// - BM_AnimationTickZoom4/<faint>: one tick of the time animation on the real window at zoom 4
//   round the Pleiades, limit 10.5, every layer and body on, off (0) and on (1).
//
//   bench_faint --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"
#include "catalogue/catalogues.h"
#include "catalogue/faint_stars.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "chart/faint_star_layer.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "core/chart_year.h"
#include "core/drawn_label_list.h"
#include "core/sky_positions.h"
#include "core/star_cells.h"

#include "bench/bench_window.h"
#include "bench/paint_fixture.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct View {
    double raDegrees, decDegrees, zoom;
};
constexpr View kViews[] = {{56.75, 24.1, 4.0}, {307.5, 40.0, 4.0}, {0.0, 0.0, 0.5}};

constexpr const char* kFirstUseOption = "--faint-first-use";

// The resident set now and at its peak, in kB, from /proc/self/status (0 where unknown).
void ResidentKilobytes(long& now, long& peak)
{
    now = peak = 0;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            now = std::atol(line.c_str() + 6);
        else if (line.rfind("VmHWM:", 0) == 0)
            peak = std::atol(line.c_str() + 6);
    }
}

// The fresh process's part: the first use once, then "seconds keptMB peakMB" on its output.
int FirstUseInThisProcess()
{
    long before = 0, peakBefore = 0;
    ResidentKilobytes(before, peakBefore);
    const auto start = std::chrono::steady_clock::now();
    const FaintStarSky& sky = BuiltInFaintStarSky();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long after = 0, peak = 0;
    ResidentKilobytes(after, peak);
    std::printf("%.6f %.2f %.2f %zu\n", seconds, (after - before) / 1024.0, (std::max(peak, peakBefore) - before) / 1024.0,
                sky.stars.size());
    return 0;
}

void BM_FaintFirstUse(benchmark::State& bench)
{
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe " + kFirstUseOption;
    double kept = 0.0, peak = 0.0;
    for (auto _ : bench) {
        FILE* child = popen(command.c_str(), "r");
        double seconds = 0.0;
        std::size_t stars = 0;
        const bool read = child != nullptr && std::fscanf(child, "%lf %lf %lf %zu", &seconds, &kept, &peak, &stars) == 4;
        if (child != nullptr)
            pclose(child);
        if (!read || stars == 0) {
            bench.SkipWithError("the fresh process gave no figures");
            break;
        }
        bench.SetIterationTime(seconds);
    }
    bench.counters["kept MB"] = kept;
    bench.counters["peak MB"] = peak;
}
BENCHMARK(BM_FaintFirstUse)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_StartupCatalogues(benchmark::State& bench)
{
    for (auto _ : bench) {
        CatalogueLists lists;
        LoadStartupCatalogues(lists);
        benchmark::DoNotOptimize(lists.starNames.data());
    }
}
BENCHMARK(BM_StartupCatalogues)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

void BM_Paint(benchmark::State& bench)
{
    const View& v = kViews[bench.range(0)];
    ChartState state = ViewAt(v.raDegrees, v.decDegrees, v.zoom);
    state.magLimit = static_cast<double>(bench.range(2)) / 10.0;
    state.faintStars = bench.range(1) != 0;
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0, state.faintStars ? &BuiltInFaintStarSky() : nullptr);
}
BENCHMARK(BM_Paint)
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {105}})
    ->Args({2, 0, 60})
    ->Args({2, 1, 60})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(kWarmUp);

// The faint layer alone round the Pleiades at zoom range(0) / 100, on the real surface, with
// its stars listed as drawn.
void BM_FaintLayerByZoom(benchmark::State& bench)
{
    ChartState state = ViewAt(kViews[0].raDegrees, kViews[0].decDegrees, static_cast<double>(bench.range(0)) / 100.0);
    state.magLimit = 10.5;
    state.faintStars = true;
    QtChartCanvas surface(0, 0);
    ChartView view;
    view.build(state, kWidth, kHeight);
    DrawnLabelList list;
    std::vector<FaintStarDrawn> drawn;
    const FaintStarSky& sky = BuiltInFaintStarSky();
    for (auto _ : bench) {
        surface.restart(kWidth, kHeight, 1.0);
        drawn = list.replaceFaintStars({});
        drawn.clear();
        DrawFaintStarLayer(surface, view, state, sky, drawn);
        list.replaceFaintStars(std::move(drawn));
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    bench.counters["stars drawn"] = static_cast<double>(list.size());
}
BENCHMARK(BM_FaintLayerByZoom)->Arg(50)->Arg(125)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// What a paint would cost that looked at every faint star: the magnitude and distance test of
// each, nothing drawn.
void BM_ScanEveryFaintStar(benchmark::State& bench)
{
    const FaintStarSky& sky = BuiltInFaintStarSky();
    const float cx = 0.5f, cy = 0.5f, cz = 0.7071f;
    for (auto _ : bench) {
        std::size_t near = 0;
        for (const FaintStar& s : sky.stars)
            near += (s.mag < 10.5f) & (s.x * cx + s.y * cy + s.z * cz > 0.99f);
        benchmark::DoNotOptimize(near);
    }
}
BENCHMARK(BM_ScanEveryFaintStar)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_AnimationTickZoom4(benchmark::State& bench)
{
    MainWindow& form = BenchWindow(kWidth, kHeight, true);
    ChartState& s = form.chartState();
    s.showConstellationLines = s.showBoundaries = s.showGrid = true;
    s.showEcliptic = s.showZodiac = s.showEquinox = true;
    s.constellationNameMode = 1;
    s.starLabelMode = 1;
    s.objectClassShown.fill(true);
    s.dateYear = 2024;
    s.zoom = 4.0;
    s.centreRa = kViews[0].raDegrees;
    s.centreDec = kViews[0].decDegrees;
    s.magLimit = 10.5;
    s.faintStars = bench.range(0) != 0;
    form.toggleTimeAnimation();
    for (auto _ : bench)
        form.animationTick();
    form.toggleTimeAnimation();
    s.faintStars = false;
}
BENCHMARK(BM_AnimationTickZoom4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kFirstUseOption) == 0)
        return FirstUseInThisProcess();
    return RunQtBenchmarks<QApplication>(
        argc, argv, nullptr, [] { LoadedCatalogues(); }, [] { CloseBenchWindow(); });
}
