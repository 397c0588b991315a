// A press on a drawn star in the real window (offscreen platform, 986 x 694, 1 March 2024 at
// 22:00, the bodies hidden so that the star is what the press finds): Sirius at the centre, the
// hit test over the drawn stars, the star's details and, with a place set (Berlin), the
// observer's lines; the box itself is replaced by keeping its text.
//   BM_StarBoxPress/<place>   a press in a window that has opened boxes before (0: no place,
//                             1: Berlin)
//   BM_StarBoxFirstPress      the first press in a new window (made untimed each iteration):
//                             the star details are inflated then, once for the window
// Goal: 0.5 ms a press. Every benchmark warms up untimed.
//
//   bench_star_box --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"

#include "bench/bench_window.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {
constexpr double kWarmUp = 0.2;
constexpr double kSiriusRa = 101.29; // degrees
constexpr double kSiriusDec = -16.72;

ObserverSettings Berlin()
{
    ObserverSettings berlin;
    berlin.located = true;
    berlin.placeName = "Berlin";
    berlin.zoneId = "Europe/Berlin";
    berlin.latitude = 52.52;
    berlin.longitude = 13.40;
    return berlin;
}

// The window on Sirius, painted, its boxes kept as text in `shown`.
void PrepareOnSirius(MainWindow& window, QString& shown, bool withPlace)
{
    window.setClockSource([] { return QTime(22, 0, 0); });
    ChartState& state = window.chartState();
    state.dateYear = 2024;
    state.dateMonth = 3;
    state.dateDay = 1;
    if (withPlace)
        window.setObserver(Berlin());
    else
        state.observer.located = false;
    state.objectClassShown.fill(false);
    state.showStarInfo = true;
    state.centreRa = kSiriusRa;
    state.centreDec = kSiriusDec;
    window.setInfoBoxShower([&shown](const QString& text, const QPoint&) { shown = text; });
    window.repaintChart();
}

bool ShowsSirius(const QString& shown)
{
    return shown.startsWith("CMa Alpha,Sirius\n\r");
}

void BM_StarBoxPress(benchmark::State& bench)
{
    MainWindow& window = BenchWindow(986, 694, false);
    QString shown;
    PrepareOnSirius(window, shown, bench.range(0) != 0);
    const ViewGeometry& g = window.viewGeometry();
    window.pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
    if (!ShowsSirius(shown)) {
        bench.SkipWithError("the press found no Sirius");
        return;
    }
    for (auto _ : bench)
        window.pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
    window.setInfoBoxShower([](const QString&, const QPoint&) {});
}
BENCHMARK(BM_StarBoxPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// The first press in a new window, made and painted untimed (the window runs only this press).
bool FirstPressInNewWindow(benchmark::State* bench)
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    QApplication::processEvents();
    QString shown;
    PrepareOnSirius(*window, shown, false);
    const ViewGeometry& g = window->viewGeometry();
    if (bench != nullptr)
        bench->ResumeTiming();
    window->pressOnChart(Qt::LeftButton, g.centreX, g.centreY);
    if (bench != nullptr)
        bench->PauseTiming();
    return ShowsSirius(shown);
}

void BM_StarBoxFirstPress(benchmark::State& bench)
{
    FirstPressInNewWindow(nullptr); // the warm-up (a fixed count of iterations takes no warm-up time)
    for (auto _ : bench) {
        bench.PauseTiming();
        const bool sirius = FirstPressInNewWindow(&bench);
        bench.ResumeTiming();
        if (!sirius) {
            bench.SkipWithError("the press found no Sirius");
            break;
        }
    }
}
BENCHMARK(BM_StarBoxFirstPress)->Iterations(20)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] { BenchWindow(986, 694, false); },
                                         [] { CloseBenchWindow(); });
}
