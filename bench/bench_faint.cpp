// The faint stars ("Schwache Sterne", --tief), each timing beside the same without them:
//
// - BM_FaintFirstUse: what the first use of the option costs, inflating the faint stars' stream,
//   reading it and filing the stars in their sky cells (BuiltInFaintStarSky does this once);
//   BM_StartupCatalogues beside it: the start-up's catalogues, which the faint stars leave alone.
// - BM_Paint/<view>/<faint>: a paint of the chart as the window makes it (kept surface, kept
//   sky positions) at 986 x 694, the stars to 10.5 mag, with the faint stars off (0) and on (1):
//   view 0 zoom 4 round the Pleiades, view 1 zoom 4 in the Milky Way in Cygnus, view 2 the whole
//   sky (zoom 0.5 round 0h/0°). The counter gives the stars drawn.
// - BM_FaintLayerByZoom/<zoom x 100>: the faint layer alone on a surface that draws nothing,
//   round the Pleiades: its cost beside the stars it draws (counter); BM_ScanEveryFaintStar: a
//   look at every faint star (magnitude and distance only), what a paint without cells would
//   spend before drawing anything.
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
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <string>
#include <vector>

namespace {

constexpr int kWidth = 986;
constexpr int kHeight = 694;
constexpr double kWarmUp = 0.2;

struct Catalogues {
    CatalogueLists lists;
    StarTable stars;
};

Catalogues& Loaded()
{
    static Catalogues c = [] {
        Catalogues loaded;
        LoadStartupCatalogues(loaded.lists);
        BuildStarTable(loaded.lists.starPositionText, loaded.stars);
        return loaded;
    }();
    return c;
}

class NullCanvas final : public ChartCanvas {
public:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void setPixel(int, int, Rgb) override {}
    void textOut(int, int, const std::string&) override {}
    int textWidth(const std::string& text) override { return static_cast<int>(text.size()) * 6; }
    void drawSymbol(int, int, int) override {}

protected:
    void drawLine(int, int, int, int) override {}
};

struct View {
    double raDegrees, decDegrees, zoom;
};
constexpr View kViews[] = {{56.75, 24.1, 4.0}, {307.5, 40.0, 4.0}, {0.0, 0.0, 0.5}};

void BM_FaintFirstUse(benchmark::State& bench)
{
    for (auto _ : bench) {
        FaintStarSky sky;
        sky.build(LoadFaintStars());
        benchmark::DoNotOptimize(sky.stars.data());
    }
}
BENCHMARK(BM_FaintFirstUse)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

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
    ChartState state;
    state.centreRa = v.raDegrees;
    state.centreDec = v.decDegrees;
    state.zoom = v.zoom;
    state.magLimit = 10.5;
    state.faintStars = bench.range(1) != 0;
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(Loaded().lists);
    QtChartCanvas surface(0, 0);
    ChartScene scene(state, Loaded().stars, Loaded().lists, drawn, geometry);
    scene.skyCache = &sky;
    if (state.faintStars)
        scene.faintStars = &BuiltInFaintStarSky();
    for (auto _ : bench) {
        const QImage& image = PaintChartImage(surface, scene, kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["stars drawn"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_Paint)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// The faint layer alone round the Pleiades at zoom range(0) / 100.
void BM_FaintLayerByZoom(benchmark::State& bench)
{
    ChartState state;
    state.centreRa = kViews[0].raDegrees;
    state.centreDec = kViews[0].decDegrees;
    state.zoom = static_cast<double>(bench.range(0)) / 100.0;
    state.magLimit = 10.5;
    state.faintStars = true;
    NullCanvas canvas;
    ChartView view;
    view.build(state, kWidth, kHeight);
    std::vector<FaintStarDrawn> drawn;
    const FaintStarSky& sky = BuiltInFaintStarSky();
    for (auto _ : bench) {
        drawn.clear();
        DrawFaintStarLayer(canvas, view, state, sky, drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    bench.counters["stars drawn"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_FaintLayerByZoom)->Arg(125)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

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
    return RunQtBenchmarks<QApplication>(
        argc, argv, nullptr, [] { Loaded(); }, [] { CloseBenchWindow(); });
}
