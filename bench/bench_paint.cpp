// The cost of one chart paint: the start view (986 x 694, zoom 1.25, centre 0/0, the start
// switches, the real star catalogue) painted into a fresh off-screen image, as the window does
// on every repaint and every animation tick, with and without star labels. In the same run a
// plain copy of an image of that size, the floor any paint is measured against. The painter's
// own work without drawing (a canvas that ignores everything) shows what projection and
// bookkeeping cost apart from the pixels.
//
//   bench_paint --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// After the table the medians are compared: full paint against the copy.

#include "catalogue/catalogues.h"
#include "chart/chart_canvas.h"
#include "chart/drawn_label_list.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kWidth = 986;
constexpr int kHeight = 694;

struct Catalogues {
    CatalogueLists lists;
    StarTable stars;
};

Catalogues& Loaded()
{
    static Catalogues c = [] {
        Catalogues loaded;
        LoadStartupCatalogues(loaded.lists);
        BuildStarTable(loaded.lists.starPositionText, loaded.stars);
        return loaded;
    }();
    return c;
}

// A surface that draws nothing: what is left is the painter's own work.
class NullCanvas final : public ChartCanvas {
public:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    void rectangle(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void setPixel(int, int, Rgb) override {}
    void textOut(int, int, const std::string&) override {}
    int textWidth(const std::string& text) override { return static_cast<int>(text.size()) * 6; }
    void drawSymbol(int, int, int) override {}

protected:
    void drawLine(int, int, int, int) override {}
};

void PaintStartView(benchmark::State& bench, int starLabelMode)
{
    ChartState state; // the start values: 986 x 694 at zoom 1.25 round 0/0
    state.starLabelMode = static_cast<std::uint8_t>(starLabelMode);
    DrawnLabelList drawn;
    ViewGeometry geometry;
    const ChartScene scene(state, Loaded().stars, Loaded().lists, drawn, geometry);
    for (auto _ : bench) {
        QImage image = PaintChartImage(scene, kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["stars drawn"] = static_cast<double>(drawn.size());
}

void BM_PaintStartView(benchmark::State& bench)
{
    PaintStartView(bench, 0);
}
BENCHMARK(BM_PaintStartView)->Unit(benchmark::kMicrosecond);

void BM_PaintStartViewProperNames(benchmark::State& bench)
{
    PaintStartView(bench, 1);
}
BENCHMARK(BM_PaintStartViewProperNames)->Unit(benchmark::kMicrosecond);

void BM_PaintStartViewGreekLetters(benchmark::State& bench)
{
    PaintStartView(bench, 2);
}
BENCHMARK(BM_PaintStartViewGreekLetters)->Unit(benchmark::kMicrosecond);

void BM_PainterWithoutDrawing(benchmark::State& bench)
{
    ChartState state;
    state.starLabelMode = 1;
    DrawnLabelList drawn;
    ViewGeometry geometry;
    const ChartScene scene(state, Loaded().stars, Loaded().lists, drawn, geometry);
    for (auto _ : bench) {
        NullCanvas canvas;
        malen(canvas, scene);
        benchmark::DoNotOptimize(drawn.size());
    }
}
BENCHMARK(BM_PainterWithoutDrawing)->Unit(benchmark::kMicrosecond);

QImage SourceImage()
{
    QImage source(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    source.fill(0xFF102030u);
    return source;
}

// A fresh image holding a copy of the pixels (QImage::copy).
void BM_CopyImage(benchmark::State& bench)
{
    const QImage source = SourceImage();
    for (auto _ : bench) {
        QImage copy = source.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyImage)->Unit(benchmark::kMicrosecond);

// The one-piece copy of a finished paint onto another surface (QPainter::drawImage).
void BM_DrawImage(benchmark::State& bench)
{
    const QImage source = SourceImage();
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    target.fill(0u);
    for (auto _ : bench) {
        QPainter painter(&target);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_DrawImage)->Unit(benchmark::kMicrosecond);

// Prints the table as usual and remembers the medians (or the single results when there are
// no repetitions), wall-clock and CPU, to compare them at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()}; // in the unit (us)
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians_[name] = t;
            } else if (run.repetitions <= 1) {
                medians_[name] = t;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto copy = medians_.find("BM_CopyImage");
        const auto draw = medians_.find("BM_DrawImage");
        if (copy == medians_.end() || draw == medians_.end())
            return;
        std::printf("\nMedians, wall clock (CPU), and ratios to the plain copy QImage::copy (drawImage):\n");
        for (const auto& [name, t] : medians_) {
            std::printf("  %-32s %7.1f us (%7.1f)   %5.1f x (%4.1f) copy   %5.1f x (%4.1f) drawImage\n", name.c_str(),
                        t.real, t.cpu, t.real / copy->second.real, t.cpu / copy->second.cpu,
                        t.real / draw->second.real, t.cpu / draw->second.cpu);
        }
    }

private:
    struct Times {
        double real, cpu;
    };
    std::map<std::string, Times> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Loaded();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
