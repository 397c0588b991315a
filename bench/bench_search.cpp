// Typing into the search: every key runs one query over the whole catalogue (bodies, about
// 5,000 stars with their Hipparcos, HD and Flamsteed numbers, 89 constellations, 122 deep-sky
// objects and their other names, and as the window builds it about 7,100 NGC and IC objects
// with theirs). Each benchmark types its word one key at
// a time, one prefix per iteration, and reports the time per key:
//   BM_SearchIndex/<n>    building the search once, without (0) and with (1) the NGC and IC
//                         objects (the window builds it on a thread of its own after its first
//                         paint)
//   BM_SearchKey/<word>/<n>  the core query alone, 200 hits at most, as the list asks
//   BM_SearchFieldKey/<word>  a key in the window's search field: the query and the list
//                         refilled (setText, as a typed key does), the field emptied once
//                         per word as part of the cycle
//   BM_FirstKeyFreshProcess/<ms>  the first key of a session: a new process of this program
//                         opens the window (offscreen, side panel open), waits <ms> milliseconds
//                         after its first paint with the events running (0: the key comes at
//                         once; 300: about the soonest a hand reaches the field), then times
//                         "B" typed into the search field, list and all, and prints it; each
//                         iteration is one such process, the key's wall time its time, and
//                         the counter cpu_ms the process's CPU time (every thread) meanwhile
// The goal is under 5 ms per key, the first one included. Every benchmark warms up untimed.
#include "app/main_window.h"
#include "core/chart_document.h"
#include "core/search.h"

#include "bench/bench_window.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr double kWarmUp = 0.2;
constexpr const char* kFirstKeyOption = "--first-key-after-ms=";

// The last three are star numbers: the keys of every Hipparcos, HD and Flamsteed number.
const char* const kWords[] = {"a",          "Beteigeuze", "alpha orionis", "m42",      "Andromedanebel",
                              "Grosser Baer", "HIP 32349", "61 Cygni",     "HD 201091"};

MainWindow& Window()
{
    return BenchWindow(986, 694, true);
}

// The word as it is typed into an empty field: "", "B", "Be", ... (the empty text first, so
// that each key changes the text, also for a word of one letter).
std::vector<std::string> Prefixes(const std::string& word)
{
    std::vector<std::string> prefixes{std::string()};
    for (std::size_t n = 1; n <= word.size(); ++n)
        prefixes.push_back(word.substr(0, n));
    return prefixes;
}

const std::vector<std::string>& NgcIc(bool with)
{
    static const std::vector<std::string> none;
    return with ? ChartDocument::ngcIcLines() : none;
}

void BM_SearchIndex(benchmark::State& bench)
{
    const CatalogueLists& lists = Window().catalogueLists();
    const std::vector<std::string>& ngcIc = NgcIc(bench.range(0) != 0);
    for (auto _ : bench) {
        SkySearch search(lists, ngcIc);
        benchmark::DoNotOptimize(search.keyCount());
    }
}
BENCHMARK(BM_SearchIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

void BM_SearchKey(benchmark::State& bench)
{
    static const SkySearch without(Window().catalogueLists());
    static const SkySearch with(Window().catalogueLists(), NgcIc(true));
    const SkySearch& search = bench.range(1) != 0 ? with : without;
    const std::string word = kWords[bench.range(0)];
    const std::vector<std::string> prefixes = Prefixes(word);
    std::size_t i = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(search.hitsFor(prefixes[i], 200).size());
        i = i + 1 < prefixes.size() ? i + 1 : 1;
    }
    bench.SetLabel(word);
}
BENCHMARK(BM_SearchKey)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->MinWarmUpTime(kWarmUp);

void BM_SearchFieldKey(benchmark::State& bench)
{
    auto* field = Window().findChild<QLineEdit*>("Suche");
    const std::string word = kWords[bench.range(0)];
    const std::vector<std::string> prefixes = Prefixes(word);
    field->setText("x"); // the search built before the timing
    std::size_t i = 0;
    for (auto _ : bench) {
        field->setText(QString::fromStdString(prefixes[i]));
        i = (i + 1) % prefixes.size();
    }
    field->clear();
    bench.SetLabel(word);
}
BENCHMARK(BM_SearchFieldKey)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(kWarmUp);

// Runs the events for `ms` milliseconds.
void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The CPU time of this process, all its threads, in milliseconds.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// The part of a new process: the window opened and painted, the wait, then the first key timed;
// prints its milliseconds. The window is left to the end of the process, not timed.
int TimeFirstKey(int waitMs)
{
    MainWindow& window = Window(); // shown and painted
    QApplication::processEvents(); // what the first paint asked to follow it
    if (waitMs > 0)
        RunEventsFor(waitMs);
    auto* field = window.findChild<QLineEdit*>("Suche");
    const double cpuStart = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    field->setText("B");
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.6f %.6f\n", took.count(), ProcessCpuMs() - cpuStart);
    std::fflush(stdout);
    CloseBenchWindow();
    return 0;
}

// One new process of this program timing its first key: the wall and CPU milliseconds it
// printed; false when it failed.
bool FirstKeyInNewProcess(int waitMs, double& wallMs, double& cpuMs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString(kFirstKeyOption) + QString::number(waitMs)});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    const QStringList figures = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(' ');
    bool wallRead = false, cpuRead = false;
    if (figures.size() == 2) {
        wallMs = figures[0].toDouble(&wallRead);
        cpuMs = figures[1].toDouble(&cpuRead);
    }
    return wallRead && cpuRead;
}

// The iteration's time is the key's wall time; the counter cpu_ms the CPU time of the new
// process (all its threads) while the key was handled, as a mean.
void BM_FirstKeyFreshProcess(benchmark::State& bench)
{
    const int waitMs = static_cast<int>(bench.range(0));
    double wallMs = 0.0, cpuMs = 0.0, cpuSum = 0.0;
    FirstKeyInNewProcess(waitMs, wallMs, cpuMs); // the warm-up (a fixed count of iterations takes no warm-up time)
    for (auto _ : bench) {
        if (!FirstKeyInNewProcess(waitMs, wallMs, cpuMs)) {
            bench.SkipWithError("the new process gave no time");
            break;
        }
        bench.SetIterationTime(wallMs / 1000.0);
        cpuSum += cpuMs;
    }
    bench.counters["cpu_ms"] = cpuSum / static_cast<double>(std::max<benchmark::IterationCount>(bench.iterations(), 1));
}
BENCHMARK(BM_FirstKeyFreshProcess)->Arg(0)->Arg(300)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], kFirstKeyOption, std::strlen(kFirstKeyOption)) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return TimeFirstKey(std::atoi(argv[1] + std::strlen(kFirstKeyOption)));
    }
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] { Window(); }, [] { CloseBenchWindow(); });
}
