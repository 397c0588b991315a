// The cost of chart paints, each against the floor of its size: a fresh image of that size
// filled black once (the least any paint must do, writing every pixel once). A copy of an image
// reads and writes every pixel and so costs about twice the floor.
//
//   bench_paint --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// What is measured (986 x 694 unless the name says otherwise; "kept" is the window's way: one
// surface and the sky positions kept from paint to paint; "fresh" a new surface each time):
//   StartView*            the start view (zoom 1.25 round 0/0, the start switches): stars only
//   EveryLayer*           boundaries, figures, ecliptic, zodiac, deep sky, grid and equinox on,
//                         precession on (year 2000); NoNames: no star, constellation or deep-sky
//                         names; AllNames: star names, Latin constellation names, deep-sky names
//   Layer/n               the start view with precession on plus the one layer n (its share is
//                         the difference to Layer/0, which adds none; Layer/11 is the reticle
//                         of a connected telescope)
//   PainterWithoutDrawing every layer and name on a surface that draws nothing
//   StarLayerByZoom/n     the star layer alone on a surface that draws nothing, at zoom n / 100:
//                         its cost against the stars drawn
//   ApplyChartYear        a new year: the star table read again and precessed, every layer repainted
//   YearAnimationTick     one tick of the real window's year animation (yearAnimationTick) with every
//                         layer on: the field steps, the year is applied, the paint box repaints
//   NightColours          night mode's recolouring of the every-layer picture with all names
//   Lines/n               2,000 solid and dotted lines alone at a device pixel ratio of n
//   Fill, BigFill         the floor's fill alone into kept memory: what a paint into a kept
//                         surface is compared with, like with like
//   EveryName*            every layer with every name and every body of the solar system (planets,
//                         Sun, Moon, Pluto, Ceres); *Fine the same in the fine drawing
//   LabelPlacement        the fine drawing's placing of the names of EveryNameFine alone (the
//                         names and markers gathered once by a paint)
//   Big*                  2560 x 1440 chart pixels at a device pixel ratio of 2
// Every benchmark warms up untimed first. After the table the medians are printed with their
// ratio to the floor (and, for paints into a kept surface, to the fill of kept memory).

#include "app/main_window.h"
#include "catalogue/catalogues.h"
#include "chart/chart_canvas.h"
#include "chart/chart_labels.h"
#include "chart/label_placer.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "chart/night_mode.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "core/sky_positions.h"
#include "chart/star_layer.h"
#include "core/chart_year.h"

#include "bench/median_reporter.h"
#include "bench/paint_fixture.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {


void BM_Floor(benchmark::State& bench)
{
    for (auto _ : bench) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFF000000u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The fill alone into memory kept from time to time: the floor of a paint into a kept surface.
void BM_Fill(benchmark::State& bench)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        image.fill(0xFF000000u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_CopyImage(benchmark::State& bench)
{
    QImage source(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xFF102030u);
    for (auto _ : bench) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyImage)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_StartViewFresh(benchmark::State& bench)
{
    TimeFreshPaints(bench, ChartState{}, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_StartViewFresh)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_StartViewKept(benchmark::State& bench)
{
    TimeKeptPaints(bench, ChartState{}, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_StartViewKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_StartViewProperNamesKept(benchmark::State& bench)
{
    ChartState state;
    state.starLabelMode = 1;
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_StartViewProperNamesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_StartViewGreekLettersKept(benchmark::State& bench)
{
    ChartState state;
    state.starLabelMode = 2;
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_StartViewGreekLettersKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_EveryLayerNoNamesKept(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, false);
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryLayerNoNamesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_EveryLayerAllNamesKept(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryLayerAllNamesKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The same view in the fine drawing (stars as smooth discs), to set beside the one above.
void BM_EveryLayerAllNamesFineKept(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    state.fineDrawing = true;
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryLayerAllNamesFineKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);


void BM_EveryNameKept(benchmark::State& bench)
{
    ChartState state;
    EveryName(state, false);
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryNameKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_EveryNameFineKept(benchmark::State& bench)
{
    ChartState state;
    EveryName(state, true);
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryNameFineKept)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The placing alone, on the names and markers one fine paint of that view gathers (measured by
// the real surface's fonts).
void BM_LabelPlacement(benchmark::State& bench)
{
    ChartState state;
    EveryName(state, true);
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    QtChartCanvas surface(kWidth, kHeight);
    ChartLabels names;
    PaintChart(surface, scene, names);
    std::size_t placed = 0;
    for (auto _ : bench) {
        const std::vector<LabelPlacement> placements = PlaceLabels(names.requests(), names.markers(), kWidth, kHeight);
        placed = static_cast<std::size_t>(
            std::count_if(placements.begin(), placements.end(), [](const LabelPlacement& p) { return p.placed; }));
        benchmark::DoNotOptimize(placements.data());
    }
    bench.counters["names"] = static_cast<double>(names.requests().size());
    bench.counters["placed"] = static_cast<double>(placed);
    bench.counters["markers"] = static_cast<double>(names.markers().size());
}
BENCHMARK(BM_LabelPlacement)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_EveryLayerNoNamesFresh(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, false);
    TimeFreshPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryLayerNoNamesFresh)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_EveryLayerAllNamesFresh(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    TimeFreshPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_EveryLayerAllNamesFresh)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// One layer at a time on the start view with precession on.
const char* const kLayerNames[] = {"none",    "boundaries", "figures",     "ecliptic",    "zodiac",
                                   "names",   "deep sky",   "deep-sky names", "grid",     "equinox",
                                   "Milky Way", "telescope reticle"};

void BM_Layer(benchmark::State& bench)
{
    ChartState state;
    state.precessionOn = true;
    state.chartYear = 2000;
    switch (bench.range(0)) {
    case 1: state.showBoundaries = true; break;
    case 2: state.showConstellationLines = true; break;
    case 3: state.showEcliptic = true; break;
    case 4: state.showZodiac = true; break;
    case 5: state.constellationNameMode = 1; break;
    case 6: state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true; break;
    case 7: state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true; break;
    case 8: state.showGrid = true; break;
    case 9: state.showEquinox = true; break;
    case 10: state.showMilkyWay = true; break;
    case 11: state.mount = {true, 0.1, 1.0, 2461027.5}; break; // a connected mount near the centre
    default: break;
    }
    bench.SetLabel(kLayerNames[bench.range(0)]);
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_Layer)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The chart centred on the galactic centre, where the Milky Way crosses the whole chart, at the
// start zoom and at zoom 4 (range 0, in hundredths), without and with the Milky Way (range 1).
void BM_GalacticCentre(benchmark::State& bench)
{
    ChartState state;
    state.centreRa = 266.4;
    state.centreDec = -28.9;
    state.zoom = bench.range(0) / 100.0;
    state.showMilkyWay = bench.range(1) != 0;
    bench.SetLabel(state.showMilkyWay ? "Milky Way" : "without");
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_GalacticCentre)->ArgsProduct({{125, 400}, {0, 1}})->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The deep-sky objects with their names over the Virgo cluster of galaxies, the densest region of
// the NGC and IC list, at zoom 1 and 4 (range 0, in hundredths): today's objects alone (range 1
// = 0), and with the NGC and IC objects to the deep-sky limit 10 (1) or 14 (2).
void BM_DeepSky(benchmark::State& bench)
{
    ChartState state;
    state.centreRa = 187.0;
    state.centreDec = 12.0;
    state.zoom = bench.range(0) / 100.0;
    state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    state.objectClassShown[IndexOf(ObjectClass::DeepSkyNames)] = true;
    state.showNgcIc = bench.range(1) != 0;
    state.deepSkyMagLimit = bench.range(1) == 2 ? 14.0 : 10.0;
    bench.SetLabel(!state.showNgcIc ? "today's objects" : bench.range(1) == 1 ? "NGC/IC to 10" : "NGC/IC to 14");
    TimeKeptPaints(bench, state, kWidth, kHeight, 1.0);
}
BENCHMARK(BM_DeepSky)->ArgsProduct({{100, 400}, {0, 1, 2}})->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// Lines alone on a kept surface at a device pixel ratio of 1 or 2 (range 0): 2,000 solid and
// dotted lines of every slope, from 1 to 700 chart pixels long, some reaching past the edges.
void BM_Lines(benchmark::State& bench)
{
    const qreal ratio = static_cast<qreal>(bench.range(0));
    struct Line {
        int x1, y1, x2, y2;
        bool dotted;
    };
    std::vector<Line> lines;
    unsigned seed = 12345u;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    for (int k = 0; k < 2000; ++k) {
        const int x1 = next(kWidth + 100) - 50, y1 = next(kHeight + 100) - 50;
        const int length = 1 + next(700);
        const int dx = next(2 * length + 1) - length, dy = next(2 * length + 1) - length;
        lines.push_back({x1, y1, x1 + dx, y1 + dy, k % 4 == 3});
    }
    QtChartCanvas surface(0, 0);
    for (auto _ : bench) {
        surface.restart(kWidth, kHeight, ratio);
        surface.setPenColour(colours::blue);
        for (const Line& l : lines) {
            surface.setPenStyle(l.dotted ? PenStyle::Dotted : PenStyle::Solid);
            surface.moveTo(l.x1, l.y1);
            surface.lineTo(l.x2, l.y2);
        }
        const QImage& image = surface.image();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Lines)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_PainterWithoutDrawing(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    for (auto _ : bench) {
        NullCanvas canvas;
        PaintChart(canvas, scene);
        benchmark::DoNotOptimize(drawn.size());
    }
}
BENCHMARK(BM_PainterWithoutDrawing)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The star layer alone, with kept positions, onto a canvas that draws nothing, at the start
// zoom and closer in (argument: zoom in hundredths): its cost should follow the stars drawn,
// not the size of the catalogue.
void BM_StarLayerByZoom(benchmark::State& bench)
{
    ChartState state;
    state.zoom = static_cast<double>(bench.range(0)) / 100.0;
    state.showStarInfo = true;
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    SkyCache sky(LoadedCatalogues().lists);
    NullCanvas canvas;
    ChartView view;
    view.build(state, kWidth, kHeight);
    for (auto _ : bench) {
        const std::vector<SkyPoint>& points = sky.starPoints(stars);
        DrawStarLayer(canvas, view, state, stars, LoadedCatalogues().lists.starNames, drawn, &points, &sky.starSketches());
        benchmark::DoNotOptimize(drawn.size());
    }
    bench.counters["stars drawn"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_StarLayerByZoom)->Arg(125)->Arg(400)->Arg(1163)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// A new year each time (1600, 1605, ...), so nothing of the last year serves: the star table
// read from its text and precessed, the sky positions precessed, every layer painted.
void BM_ApplyChartYear(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, false);
    StarTable stars;
    DrawnLabelList drawn;
    ViewGeometry geometry;
    SkyCache sky(LoadedCatalogues().lists);
    QtChartCanvas surface(0, 0);
    const StarTableBuilder builder(LoadedCatalogues().lists.starPositionText);
    ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    scene.skyCache = &sky;
    int year = 1600;
    for (auto _ : bench) {
        state.chartYear = year;
        year += 5;
        builder.rebuild(state.precessionOn, state.chartYear, stars);
        const QImage& image = PaintChartImage(surface, scene, kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ApplyChartYear)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The window's own tick, with the paint box of the window's start size (986 x 694 below the
// toolbar of a 1131 x 781 window with its menu bar, the side panel hidden).
void BM_YearAnimationTick(benchmark::State& bench)
{
    MainWindow form;
    form.show();
    form.prepareOnActivation();
    QApplication::processEvents();
    EveryLayerOn(form.chartState(), false);
    form.findChild<QCheckBox*>("yearCheckBox")->click();
    auto* field = form.findChild<QLineEdit*>("yearField");
    for (auto _ : bench)
        form.yearAnimationTick();
    bench.SetLabel("last year " + field->text().toStdString());
    bench.counters["paint box width"] = form.viewGeometry().centreX * 2;
}
BENCHMARK(BM_YearAnimationTick)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// Night mode's recolouring of a finished picture (every layer and name on), on a fresh copy each
// time as the window does it; the copy alone is BM_CopyImage.
void BM_NightColours(benchmark::State& bench)
{
    ChartState state;
    EveryLayerOn(state, true);
    const StarTable stars = StarsFor(state);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    const ChartScene scene(state, stars, LoadedCatalogues().lists, drawn, geometry);
    const QImage chart = PaintChartImage(scene, kWidth, kHeight, 1.0);
    for (auto _ : bench) {
        QImage night = chart.copy();
        ApplyNightColours(night);
        benchmark::DoNotOptimize(night.constBits());
    }
}
BENCHMARK(BM_NightColours)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// The medians against the floor of their size (a fresh frame filled) and, for paints into kept
// memory, against the fill of kept memory (like with like); then each layer's share.
void PrintRatios(const Medians& medians)
{
    const auto floor = medians.find("BM_Floor");
    const auto bigFloor = medians.find("BM_BigFloor");
    const auto fill = medians.find("BM_Fill");
    const auto bigFill = medians.find("BM_BigFill");
    std::printf("\nMedians, wall clock (CPU), their ratio to the floor of their size (a fresh frame filled) "
                "and, for paints into kept memory, to the fill of kept memory (like with like):\n");
    for (const auto& [name, t] : medians) {
        const bool big = name.rfind("BM_Big", 0) == 0;
        const auto f = big ? bigFloor : floor;
        std::printf("  %-34s %-15s %9.1f us (%9.1f)", name.c_str(), t.label.c_str(), t.real, t.cpu);
        if (f != medians.end())
            std::printf("   %6.2f x (%5.2f) floor", t.real / f->second.real, t.cpu / f->second.cpu);
        const auto k = big ? bigFill : fill;
        if (name.find("Kept") != std::string::npos && k != medians.end())
            std::printf("   %6.2f x (%5.2f) fill", t.real / k->second.real, t.cpu / k->second.cpu);
        std::printf("\n");
    }
    const auto none = medians.find("BM_Layer/0");
    if (none == medians.end())
        return;
    std::printf("\nEach layer's share, wall clock (CPU): Layer/n minus Layer/0, the start view with precession on:\n");
    for (const auto& [name, t] : medians)
        if (name.rfind("BM_Layer/", 0) == 0 && name != "BM_Layer/0")
            std::printf("  %-16s %8.1f us (%8.1f)\n", t.label.c_str(), t.real - none->second.real,
                        t.cpu - none->second.cpu);
}

} // namespace

int main(int argc, char** argv)
{
    MedianReporter reporter(PrintRatios);
    return RunQtBenchmarks<QApplication>(argc, argv, &reporter, [] { LoadedCatalogues(); });
}
