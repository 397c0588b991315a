// The ephemeris without a window, as a whole process, as a script waits for it: one object,
// five objects of every kind with a place (each with tonight's rise, culmination and set), and
// beside them the render command's PNG at 986 x 694 for scale.
//
//   bench_ephemeris --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <QByteArray>
#include <QCoreApplication>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {
void runProcess(benchmark::State& state, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess program;
        program.start(STERNKARTE_PROGRAM, arguments);
        if (!program.waitForFinished(60000) || program.exitCode() != 0)
            state.SkipWithError("the command failed");
    }
}

const QStringList kEvening = {"--date", "2026-12-17", "--time", "21:00"};

void BM_EphemerisOneBody(benchmark::State& state)
{
    runProcess(state, QStringList{"--ephemeride", "Saturn"} + kEvening);
}
void BM_EphemerisFiveObjectsWithAPlace(benchmark::State& state)
{
    runProcess(state, QStringList{"--ephemeride", "Saturn", "Mond", "M 31", "Beteigeuze", "5.5,-5", "--ort", "München"}
                          + kEvening);
}
void BM_RenderPngForScale(benchmark::State& state)
{
    QTemporaryDir folder;
    runProcess(state, QStringList{"--render", folder.filePath("karte.png"), "--size", "986x694"} + kEvening);
}
BENCHMARK(BM_EphemerisOneBody)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EphemerisFiveObjectsWithAPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPngForScale)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QCoreApplication>(argc, argv);
}
