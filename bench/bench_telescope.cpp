// One report of a connected mount on the real window (986 x 694 chart pixels): from the link
// handing the window a new place to the chart painted with the reticle and the status line
// written (the paint follows once a frame, so this includes the wait for the frame), with the
// chart following the mount and without, against a plain repaint of the same chart. A report
// must be on the screen within 100 ms; a simulator reports four times a second.
//
// And a flood: a hostile server (tests/support/hostile_indi_server.py) sends 100,000 reports as
// fast as the socket takes them. Timed from the first report to the window holding the last;
// the counters give the longest the window's event loop was kept from a 5 ms timer meanwhile
// (how long input waited at worst: goal under 100 ms) and how much the process grew (goal
// under 10 MB).
//
//   bench_telescope --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/main_window.h"
#include "app/telescope_link.h"

#include "bench/bench_window.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include "tests/app/hostile_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

namespace {

MainWindow& Window() { return BenchWindow(986, 694, false); }

// A slew's reports: a place that moves a little from one report to the next.
void Report(benchmark::State& bench, bool follow)
{
    MainWindow& form = Window();
    if (form.followsMount() != follow)
        form.toggleFollowMount();
    TelescopeLink& link = *form.telescopeLink();
    double ra = 5.0, dec = 10.0;
    for (auto _ : bench) {
        ra += 0.001;
        dec += 0.01;
        if (dec > 80.0)
            dec = 10.0;
        const int painted = form.repaintCount();
        emit link.positionReported(ra, dec);
        while (form.repaintCount() == painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents(); // the paint itself
    }
    if (form.followsMount())
        form.toggleFollowMount();
}
void BM_MountReport(benchmark::State& bench) { Report(bench, false); }
void BM_MountReportFollowed(benchmark::State& bench) { Report(bench, true); }
BENCHMARK(BM_MountReport)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);
BENCHMARK(BM_MountReportFollowed)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

void BM_PlainRepaint(benchmark::State& bench)
{
    MainWindow& form = Window();
    for (auto _ : bench)
        form.repaintChart();
}
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.3);

// The resident memory of this process, bytes.
long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Runs the event loop until `done` holds or `ms` have passed.
bool LoopUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

void BM_MountFlood(benchmark::State& bench)
{
    MainWindow& form = Window();
    form.setMessageShower([](const QString&) {});
    form.setTelescopeChooser([](const QStringList& telescopes) { return telescopes.value(0); });
    double worstWaitMs = 0, grownMb = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        std::optional<HostileServer> server(std::in_place, "flood");
        const int port = server->port();
        form.setTelescopeServerAsker([port](QString& host, int& p) {
            host = "127.0.0.1";
            p = port;
            return true;
        });
        form.connectTelescope();
        if (!server->started() || !LoopUntil([&] { return form.telescopeReady() && form.chartState().mount.on; }, 10000)) {
            bench.SkipWithError("the hostile server did not start (python3?)");
            break;
        }
        const long before = ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0, worst = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            worst = std::max(worst, clock.elapsed() - lastTick);
            lastTick = clock.elapsed();
        });
        tick.start();
        bench.ResumeTiming();
        const bool whole = LoopUntil([&] { return form.mountReply() == "fertig"; }, 120000);
        bench.PauseTiming();
        tick.stop();
        worstWaitMs = std::max(worstWaitMs, static_cast<double>(worst));
        grownMb = std::max(grownMb, static_cast<double>(ResidentBytes() - before) / (1 << 20));
        if (!whole || form.chartState().mount.raDateHours != 3.25)
            bench.SkipWithError("the flood did not end at its last place");
        form.disconnectTelescope();
        LoopUntil([&] { return !form.telescopeLink()->serverUp(); }, 5000);
        server.reset();
        bench.ResumeTiming();
    }
    bench.counters["worst_wait_ms"] = worstWaitMs;
    bench.counters["grown_MB"] = grownMb;
}
BENCHMARK(BM_MountFlood)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] { Window().chartState().dateYear = 2024; },
                                         [] { CloseBenchWindow(); });
}
