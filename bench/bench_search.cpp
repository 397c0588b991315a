// Typing into the search: every key runs one query over the whole catalogue (bodies, about
// 5,000 stars, 89 constellations, 122 deep-sky objects and their other names, and as the window
// builds it about 4,900 NGC and IC objects with theirs). Each benchmark types its word one key at
// a time, one prefix per iteration, and reports the time per key:
//   BM_SearchIndex/<n>    building the search once (the first key of a session pays it), without
//                         (0) and with (1) the NGC and IC objects
//   BM_SearchKey/<word>/<n>  the core query alone, 200 hits at most, as the list asks
//   BM_SearchFieldKey/<word>  a key in the window's search field: the query and the list
//                         refilled (setText, as a typed key does), the field emptied once
//                         per word as part of the cycle
// The goal is under 5 ms per key.
#include "app/main_window.h"
#include "core/chart_document.h"
#include "core/search.h"

#include "bench/bench_window.h"
#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

const char* const kWords[] = {"a", "Beteigeuze", "alpha orionis", "m42", "Andromedanebel", "Grosser Baer"};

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
BENCHMARK(BM_SearchIndex)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchKey(benchmark::State& bench)
{
    static const SkySearch without(Window().catalogueLists());
    static const SkySearch with(Window().catalogueLists(), NgcIc(true));
    const SkySearch& search = bench.range(1) != 0 ? with : without;
    const std::string word = kWords[bench.range(0)];
    const std::vector<std::string> prefixes = Prefixes(word);
    std::size_t i = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(search.find(prefixes[i], 200).size());
        i = i + 1 < prefixes.size() ? i + 1 : 1;
    }
    bench.SetLabel(word);
}
BENCHMARK(BM_SearchKey)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_SearchFieldKey)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks<QApplication>(argc, argv, nullptr, [] { Window(); }, [] { CloseBenchWindow(); });
}
