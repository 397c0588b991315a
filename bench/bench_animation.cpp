// The time animation and the object list, measured on the real window (offscreen platform):
//
// - BM_AnimationTick / BM_AnimationTickExact: one tick of the time animation with every layer switch and every body on, the paint
//   box at 986 x 694, following Venus: advance, follow, the whole paint into a frame, the date
//   stamp, and the frame shown in the paint box; the second with the exact places (the default; the first with the simple models).
// - BM_PaintWithBodies / BM_PaintWithoutBodies: the same chart painted as an ordinary repaint
//   does (no follow, no stamp, not shown), with and without the eleven bodies, the clock a
//   minute on at each paint; the tick is compared against the paint without bodies.
//   BM_PaintWithBodiesExact: the paint with every body from the exact places, side by side with
//   BM_PaintWithBodies.
// - BM_RepaintWithBodies / BM_RepaintWithoutBodies: the ordinary repaint of the paint box
//   (repaintChart), the paint and its copy into the paint box, which a tick also makes.
// - BM_SolarSystemStep: the painter's solar-system step alone on a canvas that draws nothing,
//   all eleven bodies, each time for an instant ten minutes on: where a tick's extra time goes. BM_SolarSystemStepInChartYear: the same
//   with "im Jahr" on (1610), each body carried on to the chart year's frame as the stars are;
//   BM_SolarSystemStepExact: with the exact places.
// - BM_FollowCentre/N: the centre of follow target N for one instant.
// - BM_ObjectListBody / BM_ObjectListLastEntry / BM_ObjectListLastCatalogueStar: a click in
//   the object list (showEntryCoordinates) on " Mond", on the last entry of the list and on the star whose
//   name line comes last in the catalogue (the longest search).
//
//   bench_animation --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// "Every layer on" switches on what the chart has: layers not yet drawn cost nothing here.

#include "app/main_window.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "chart/moon_pluto_ceres_layer.h"
#include "chart/planet_layer.h"
#include "core/object_list.h"
#include "core/time_model.h"

#include "bench/bench_window.h"
#include "bench/median_reporter.h"
#include "bench/paint_fixture.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTime>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

void EverythingOn(ChartState& s, bool bodies)
{
    s.showConstellationLines = s.showBoundaries = s.showGrid = true;
    s.showEcliptic = s.showZodiac = s.showEquinox = true;
    s.constellationNameMode = 1;
    s.starLabelMode = 1;
    for (std::size_t i = 0; i < s.objectClassShown.size(); ++i)
        s.objectClassShown[i] = bodies || i >= IndexOf(ObjectClass::DeepSky);
}

// The window, shown with its side panel, the paint box at 986 x 694, and a fixed clock.
MainWindow& Window()
{
    return BenchWindow(kWidth, kHeight, true);
}

// One tick with every layer on, following Venus; with the exact places or the fine drawing
// (smooth discs and lines, names placed) when asked, beside the default one.
void AnimationTick(benchmark::State& bench, bool exact, bool fine)
{
    MainWindow& form = Window();
    EverythingOn(form.chartState(), true);
    form.chartState().precisePositions = exact;
    form.chartState().fineDrawing = fine;
    form.chartState().dateYear = 2024;
    form.chartState().centreRa = 0;
    form.chartState().centreDec = 0;
    form.findChild<QComboBox*>("followBox")->setCurrentIndex(3); // "Venus"
    form.toggleTimeAnimation();
    for (auto _ : bench)
        form.animationTick();
    form.toggleTimeAnimation();
    form.chartState().precisePositions = false;
    form.chartState().fineDrawing = false;
    bench.counters["frames/s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
void BM_AnimationTick(benchmark::State& bench) { AnimationTick(bench, false, false); }
void BM_AnimationTickExact(benchmark::State& bench) { AnimationTick(bench, true, false); }
void BM_AnimationTickFine(benchmark::State& bench) { AnimationTick(bench, false, true); }
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_AnimationTickExact)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_AnimationTickFine)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);

void Paint(benchmark::State& bench, bool bodies, bool exact = false)
{
    MainWindow& form = Window();
    EverythingOn(form.chartState(), bodies);
    form.chartState().precisePositions = exact;
    form.chartState().dateYear = 2024;
    double ra = 0, dec = 0; // the tick's centre, so both paint the same sky
    FollowCentre(4, 2460500.0, ra, dec);
    form.chartState().centreRa = ra;
    form.chartState().centreDec = dec;
    // The clock moves on a minute a paint, as a running chart's does, so that no paint finds the
    // bodies' places of the one before.
    int minutes = 0;
    form.setClockSource([&minutes] { return QTime(21, 30).addSecs(60 * (minutes++ % 600)); });
    for (auto _ : bench) {
        QImage image = form.paintChart(kWidth, kHeight, 1.0);
        benchmark::DoNotOptimize(image.constBits());
    }
    form.setClockSource([] { return QTime(21, 30); });
    form.chartState().precisePositions = false;
}
void BM_PaintWithBodies(benchmark::State& bench) { Paint(bench, true); }
void BM_PaintWithBodiesExact(benchmark::State& bench) { Paint(bench, true, true); }
void BM_PaintWithoutBodies(benchmark::State& bench) { Paint(bench, false); }
BENCHMARK(BM_PaintWithBodies)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_PaintWithBodiesExact)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_PaintWithoutBodies)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);

// An ordinary repaint (repaintChart) of the same chart: the paint and its copy into the paint box. The
// tick is the repaint with bodies plus the follow and the stamp.
void Repaint(benchmark::State& bench, bool bodies)
{
    MainWindow& form = Window();
    EverythingOn(form.chartState(), bodies);
    for (auto _ : bench)
        form.repaintChart();
}
void BM_RepaintWithBodies(benchmark::State& bench) { Repaint(bench, true); }
void BM_RepaintWithoutBodies(benchmark::State& bench) { Repaint(bench, false); }
BENCHMARK(BM_RepaintWithoutBodies)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_RepaintWithBodies)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MinWarmUpTime(kWarmUp);

void SolarSystemStep(benchmark::State& bench, bool precessionOn, bool exact = false)
{
    ChartState state;
    EverythingOn(state, true);
    state.precessionOn = precessionOn;
    state.precisePositions = exact;
    state.chartYear = 1610;
    ChartView view;
    view.build(state, kWidth, kHeight);
    // A new instant each time, a tick of the time animation apart (ten minutes), as a running
    // animation asks for them: nothing of the instant before serves.
    double jd = 2460500.0;
    const std::function<double()> instant = [&jd] { return jd += 10.0 / 1440.0; };
    NullCanvas canvas;
    for (auto _ : bench) {
        const SolarSystemPlaces places = SolarSystemPlacesAt(state, instant());
        DrawPlanetLayer(canvas, view, places);
        DrawMoonPlutoCeresLayer(canvas, view, places);
    }
}
void BM_SolarSystemStep(benchmark::State& bench) { SolarSystemStep(bench, false); }
void BM_SolarSystemStepInChartYear(benchmark::State& bench) { SolarSystemStep(bench, true); }
void BM_SolarSystemStepExact(benchmark::State& bench) { SolarSystemStep(bench, false, true); }
BENCHMARK(BM_SolarSystemStepExact)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_SolarSystemStep)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_SolarSystemStepInChartYear)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_FollowCentre(benchmark::State& bench)
{
    const int target = static_cast<int>(bench.range(0));
    double jd = 2460500.0;
    double ra = 10.0, dec = 20.0;
    for (auto _ : bench) {
        FollowCentre(target, jd, ra, dec);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
        jd += 0.25;
    }
}
BENCHMARK(BM_FollowCentre)->DenseRange(1, 16)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void ClickEntry(benchmark::State& bench, int row)
{
    MainWindow& form = Window();
    auto* objectList = form.findChild<QListWidget*>("objectList");
    objectList->setCurrentRow(row);
    for (auto _ : bench)
        form.showEntryCoordinates();
    bench.SetLabel(objectList->item(row)->text().toStdString());
}

void BM_ObjectListBody(benchmark::State& bench)
{
    auto* objectList = Window().findChild<QListWidget*>("objectList");
    ClickEntry(bench, objectList->row(objectList->findItems(" Mond", Qt::MatchExactly).first()));
}
BENCHMARK(BM_ObjectListBody)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_ObjectListLastEntry(benchmark::State& bench)
{
    ClickEntry(bench, Window().findChild<QListWidget*>("objectList")->count() - 1);
}
BENCHMARK(BM_ObjectListLastEntry)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

void BM_ObjectListLastCatalogueStar(benchmark::State& bench)
{
    MainWindow& form = Window();
    const std::vector<std::string> names = ObjectListStarNames(form.catalogueLists().starNames);
    auto* objectList = form.findChild<QListWidget*>("objectList");
    ClickEntry(bench, objectList->row(objectList->findItems(QString::fromStdString(names.back()), Qt::MatchExactly).first()));
}
BENCHMARK(BM_ObjectListLastCatalogueStar)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// Prints the table as usual, then the tick against the paint without bodies (medians).
void PrintRatios(const Medians& medians)
{
    const auto tick = medians.find("BM_AnimationTick");
    const auto paint = medians.find("BM_PaintWithoutBodies");
    const auto repaint = medians.find("BM_RepaintWithoutBodies");
    if (tick == medians.end() || paint == medians.end() || repaint == medians.end())
        return;
    const double t = tick->second.real, p = paint->second.real, r = repaint->second.real;
    std::printf("\nTick %.3f ms (%.0f frames/s): %.2f x the paint without bodies (%.3f ms), "
                "%.2f x the repaint of the paint box without bodies (%.3f ms).\n",
                t, 1000.0 / t, t / p, p, t / r, r);
}

} // namespace

int main(int argc, char** argv)
{
    MedianReporter reporter(PrintRatios);
    return RunQtBenchmarks<QApplication>(
        argc, argv, &reporter, [] { Window(); }, [] { CloseBenchWindow(); });
}
