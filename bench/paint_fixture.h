#pragma once
// What the paint benchmarks share: the start-up catalogues and the star table read once, as the
// document holds them; a view (a chart state at a place and zoom); the star table of a state's
// year; a surface that draws nothing; and the timed loop of a paint as the window makes it (one
// surface and the sky positions kept from paint to paint, the list of drawn stars recorded when
// the state asks for it) or as a first paint makes it (a fresh picture, the positions read
// afresh). Each timed loop runs untimed for kWarmUp seconds first (set by the benchmark).

#include "catalogue/catalogues.h"
#include "chart/chart_canvas.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "core/chart_scene.h"
#include "core/chart_state.h"
#include "core/chart_year.h"
#include "core/drawn_label_list.h"
#include "core/sky_positions.h"
#include "core/star_cells.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <string>

// Every timed benchmark runs untimed this long first: the kept surface and the sky positions
// made, the memory touched and the caches warm before anything counts.
constexpr double kWarmUp = 0.2;

// The window's start size of the paint box.
constexpr int kWidth = 986;
constexpr int kHeight = 694;

// The paint of the "Big" benchmarks: 2560 x 1440 chart pixels at a device pixel ratio of 2.
constexpr int kBigWidth = 2560;
constexpr int kBigHeight = 1440;
constexpr double kBigRatio = 2.0;

// Boundaries, figures, ecliptic, zodiac, deep sky, grid and equinox on, precession on (year
// 2000); with `names` star names, Latin constellation names and deep-sky names too.
inline void EveryLayerOn(ChartState& state, bool names)
{
    state.showBoundaries = state.showConstellationLines = true;
    state.showEcliptic = state.showZodiac = state.showGrid = state.showEquinox = true;
    state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    state.precessionOn = true;
    state.chartYear = 2000;
    if (names) {
        state.starLabelMode = 1;
        state.constellationNameMode = 1;
        state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    }
}

// Every layer, every name and every body; `fine` in the fine drawing.
inline void EveryName(ChartState& state, bool fine)
{
    EveryLayerOn(state, true);
    state.objectClassShown.fill(true);
    state.fineDrawing = fine;
}

struct BenchCatalogues {
    CatalogueLists lists;
    StarTable stars; // at the catalogue's equinox
};

// Read on the first call (call it before timing anything).
inline BenchCatalogues& LoadedCatalogues()
{
    static BenchCatalogues c = [] {
        BenchCatalogues loaded;
        LoadStartupCatalogues(loaded.lists);
        BuildStarTable(loaded.lists.starPositionText, loaded.stars);
        return loaded;
    }();
    return c;
}

// The start state looking at (raDegrees, decDegrees) at `zoom`.
inline ChartState ViewAt(double raDegrees, double decDegrees, double zoom)
{
    ChartState state;
    state.centreRa = raDegrees;
    state.centreDec = decDegrees;
    state.zoom = zoom;
    return state;
}

// The star table of the state's year, as the document keeps it.
inline StarTable StarsFor(const ChartState& state)
{
    StarTable stars;
    BuildChartStarTable(LoadedCatalogues().lists.starPositionText, state.precessionOn, state.chartYear, stars);
    return stars;
}

// A surface that draws nothing: what is left is the painter's own work.
class NullCanvas final : public ChartCanvas {
public:
    explicit NullCanvas(int width = kWidth, int height = kHeight) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void setPixel(int, int, Rgb) override {}
    void textOut(int, int, const std::string&) override {}
    int textWidth(const std::string& text) override { return static_cast<int>(text.size()) * 6; }
    void drawSymbol(int, int, Symbol) override {}

protected:
    void drawLine(int, int, int, int) override {}

private:
    int width_, height_;
};

// Times the paint of `state` into a kept surface with kept sky positions, as the window makes
// it; with `faintStars` the faint stars are drawn (while the state has them on). Counter: the
// stars listed as drawn (the state's showStarInfo records them, as the window does).
inline void TimeKeptPaints(benchmark::State& bench, const ChartState& state, int width = kWidth,
                           int height = kHeight, qreal ratio = 1.0, const FaintStarSky* faintStars = nullptr)
{
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    QtChartCanvas surface(0, 0);
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    scene.faintStars = faintStars;
    for (auto _ : bench) {
        const QImage& image = PaintChartImage(surface, scene, width, height, ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["stars drawn"] = static_cast<double>(drawn.size());
}

// Times the paint of `state` into a fresh picture with the sky positions read afresh, as a
// first paint makes it (the window's first, or --render).
inline void TimeFreshPaints(benchmark::State& bench, const ChartState& state, int width = kWidth,
                            int height = kHeight, qreal ratio = 1.0)
{
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    const ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    for (auto _ : bench) {
        QImage image = PaintChartImage(scene, width, height, ratio);
        benchmark::DoNotOptimize(image.constBits());
    }
}
