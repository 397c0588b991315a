#pragma once
// Timing a whole process of the program: one run per iteration, the wall time as the benchmark's
// time and the CPU seconds of each process (user and system, taken from the children's usage)
// as the counter cpu_s. For the benchmarks that define STERNKARTE_PROGRAM.

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <sys/resource.h>

inline double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + 1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Runs the program with `arguments` once per iteration; a run that fails skips the benchmark.
inline void TimeProcess(benchmark::State& state, const QStringList& arguments, const QProcessEnvironment& environment)
{
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(STERNKARTE_PROGRAM, arguments);
        if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
            state.SkipWithError("the program failed");
    }
    state.counters["cpu_s"] = (ChildrenCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
}
