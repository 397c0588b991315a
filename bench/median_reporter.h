#pragma once
// The console table as usual, and the medians of every benchmark (the single result where a run
// has no repetitions), wall clock and CPU with its label, kept by name ("BM_Layer/3") for the
// ratios a benchmark program prints at the end: `ratios` is called with them after the table.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct MedianTimes {
    double real = 0.0, cpu = 0.0; // in the benchmark's own unit
    std::string label;
};
using Medians = std::map<std::string, MedianTimes>;

class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(std::function<void(const Medians&)> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : run.repetitions <= 1;
            if (median) {
                const std::string name =
                    run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
                medians_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), run.report_label};
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratios_(medians_);
    }

private:
    std::function<void(const Medians&)> ratios_;
    Medians medians_;
};
