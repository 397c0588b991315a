// The big frame: the time animation's tick on the real window with the paint box at 2560 x 1440
// chart pixels at a device pixel ratio of 2 (a 5120 x 2880 picture, 59 MB), against a plain
// paint of the same chart at that size, by day and in night mode. The platform's scale factor
// is set to 2 unless QT_SCALE_FACTOR says otherwise, so the window's ratio is what a screen of
// that density gives it.
//
// - BM_BigTick / BM_BigTickNight: one tick of animationTimer_ (advance, follow Venus, the paint into the
//   kept surface, the date stamp, the frame shown in the paint box).
// - BM_BigPaint / BM_BigPaintNight: the window's paint of the same chart into its kept surface
//   (paintChart), the picture let go before the next one, as the paint box does.
// - BM_BigRepaint: the ordinary repaint of the paint box (repaintChart): the paint and its copy onto
//   the window.
// - BM_BigFill: filling a kept image of that size, the least any paint must do.
//
//   bench_frame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// After the table the tick is set against the plain paint (medians).

#include "app/main_window.h"

#include "bench/bench_window.h"
#include "bench/median_reporter.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 2560;
constexpr int kHeight = 1440;
constexpr double kWarmUp = 0.5;

// The window with its paint box at 2560 x 1440 and a fixed clock, everything of the start view
// (on a date of 2024, set once by main).
MainWindow& Window()
{
    return BenchWindow(kWidth, kHeight, false);
}

QWidget& PaintBox()
{
    return *Window().findChild<QWidget*>("paintBox");
}

void SetNight(bool night)
{
    MainWindow& form = Window();
    if (form.nightMode() != night)
        form.toggleNightMode();
}

void Tick(benchmark::State& bench, bool night)
{
    MainWindow& form = Window();
    SetNight(night);
    form.findChild<QComboBox*>("followBox")->setCurrentIndex(3); // "Venus"
    form.toggleTimeAnimation();
    for (auto _ : bench)
        form.animationTick();
    form.toggleTimeAnimation();
    SetNight(false);
    bench.counters["ratio"] = PaintBox().devicePixelRatioF();
}
void BM_BigTick(benchmark::State& bench) { Tick(bench, false); }
void BM_BigTickNight(benchmark::State& bench) { Tick(bench, true); }
BENCHMARK(BM_BigTick)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_BigTickNight)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(kWarmUp);

void Paint(benchmark::State& bench, bool night)
{
    MainWindow& form = Window();
    SetNight(night);
    QWidget& paintBox = PaintBox();
    for (auto _ : bench) {
        QImage image = form.paintChart(paintBox.width(), paintBox.height(), paintBox.devicePixelRatioF());
        benchmark::DoNotOptimize(image.constBits());
    }
    SetNight(false);
    bench.counters["ratio"] = paintBox.devicePixelRatioF();
}
void BM_BigPaint(benchmark::State& bench) { Paint(bench, false); }
void BM_BigPaintNight(benchmark::State& bench) { Paint(bench, true); }
BENCHMARK(BM_BigPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_BigPaintNight)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(kWarmUp);

void BM_BigRepaint(benchmark::State& bench)
{
    MainWindow& form = Window();
    for (auto _ : bench)
        form.repaintChart();
}
BENCHMARK(BM_BigRepaint)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MinWarmUpTime(kWarmUp);

void BM_BigFill(benchmark::State& bench)
{
    const qreal ratio = PaintBox().devicePixelRatioF();
    QImage image(static_cast<int>(kWidth * ratio), static_cast<int>(kHeight * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        image.fill(0xFF000000u);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BigFill)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// The tick and the paints against each other, wall clock.
void PrintRatios(const Medians& medians)
{
    const auto show = [&medians](const char* what, const char* against) {
        const auto a = medians.find(what), b = medians.find(against);
        if (a != medians.end() && b != medians.end())
            std::printf("  %-16s %8.2f ms = %5.2f x %-16s (%8.2f ms)\n", what, a->second.real,
                        a->second.real / b->second.real, against, b->second.real);
    };
    std::printf("\nMedians, wall clock:\n");
    show("BM_BigTick", "BM_BigPaint");
    show("BM_BigTickNight", "BM_BigPaintNight");
    show("BM_BigPaintNight", "BM_BigPaint");
    show("BM_BigPaint", "BM_BigFill");
    show("BM_BigRepaint", "BM_BigPaint");
}

} // namespace

int main(int argc, char** argv)
{
    // A screen of twice the density, for every window of this run.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    MedianReporter reporter(PrintRatios);
    return RunQtBenchmarks<QApplication>(
        argc, argv, &reporter, [] { Window().chartState().dateYear = 2024; }, [] { CloseBenchWindow(); });
}
