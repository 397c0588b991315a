// The window's start as a new process with the settings kept, beside the same start without
// them (offscreen, ended by STERNKARTE_END_AFTER_FIRST_PAINT once the first chart is painted),
// each process's CPU seconds (user and system) as a counter. The kept file holds an evening
// (place, layers, view, night mode), and the start without settings is given the same evening
// on the command line as far as the options reach, so both paint about the same chart; the
// goal: with settings within 1.2 times the start without.
//
//   bench_settings --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "core/kept_settings.h"

#include <QByteArray>

#include "bench/process_timing.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {
constexpr double kWarmUp = 0.5; // untimed runs first (the program's file in the page cache)


// The evening kept: Berlin, lines, grid, Orion at zoom 2.44.
KeptSettings AnEvening()
{
    KeptSettings kept;
    ChartState& s = kept.state;
    s.centreRa = 82.5;
    s.centreDec = -5.0;
    s.zoom = 2.44140625;
    s.showConstellationLines = true;
    s.showGrid = true;
    s.observer.located = true;
    s.observer.placeName = "Berlin";
    s.observer.zoneId = "Europe/Berlin";
    s.observer.latitude = 52.52;
    s.observer.longitude = 13.40;
    s.observer.trueTime = true;
    return kept;
}

void WindowStart(benchmark::State& state, bool kept)
{
    QTemporaryDir configuration;
    QDir().mkpath(configuration.filePath("sternkarte"));
    QFile file(configuration.filePath("sternkarte/einstellungen.ini"));
    if (kept && (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(SettingsText(AnEvening()))) < 0)) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("STERNKARTE_END_AFTER_FIRST_PAINT", "1");
    environment.insert("XDG_CONFIG_HOME", configuration.path());
    QStringList arguments{"--date", "2004-10-29", "--time", "21:00"};
    if (!kept)
        arguments << "--ohne-einstellungen" << "--ort" << "Berlin" << "--centre" << "5.5,-5" << "--zoom" << "2.44140625"
                  << "--show" << "linien,netz";
    TimeProcess(state, arguments, environment);
}

void BM_WindowStartWithoutSettings(benchmark::State& state) { WindowStart(state, false); }
void BM_WindowStartWithSettingsKept(benchmark::State& state) { WindowStart(state, true); }
BENCHMARK(BM_WindowStartWithoutSettings)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
BENCHMARK(BM_WindowStartWithSettingsKept)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QCoreApplication>(argc, argv);
}
