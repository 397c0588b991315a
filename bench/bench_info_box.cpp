// Opening an information box: the hit test over the drawn bodies and deep-sky marks at the
// pressed pixel, then the box's text, for a planet, the Moon, Pluto, Ceres, a deep-sky object and
// a star (whose details are read afresh from the embedded catalogue, as a press does). With a
// place set, the box adds the observer's lines (altitude, azimuth, tonight's rise, culmination
// and set) and the exact places ("Genaue Örter", which a place brings with it); without one it
// has neither. Goal: 2 ms for every box.
//
// The bodies' boxes with a place come twice: the first box of a night, each run a night later
// (nothing of the night is known yet: what a click costs when the date has just changed), and a
// box of a night already computed (the page "Heute Nacht" has done it, or another box), each run
// a minute later. The document and its catalogues are made before anything is timed.
//
//   bench_info_box --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "astro/angle_constants.h"
#include "chart/chart_view.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/chart_document.h"
#include "core/object_info.h"
#include "core/star_info.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int kWidth = 986;
constexpr int kHeight = 694;
constexpr double kWarmUp = 0.2; // seconds untimed before each benchmark
// Noon CET of 21 December 2024 in Berlin: the first night; the chart instant 21:36 that evening.
const double kNight = JulianDayFromDate(2024, 12, 21) + 11.0 / 24.0;
constexpr double kEvening = 0.4;
constexpr int kNights = 400; // more nights than any kept places cover

std::unique_ptr<ChartDocument> document; // made in main, before the timings

ChartState Shown(bool located)
{
    ChartState state;
    state.objectClassShown.fill(true);
    if (located) {
        state.observer.located = true;
        state.observer.latitude = 52.52;
        state.observer.longitude = 13.40;
        state.precisePositions = true;
    }
    return state;
}

// The hit test at the pixel a point (degrees) is drawn at, with the chart centred there, and
// the text of what it finds.
std::string OpenBoxAt(const ChartState& base, double raDegrees, double decDegrees, const InfoInstant& when)
{
    ChartState state = base;
    state.centreRa = raDegrees;
    state.centreDec = decDegrees;
    ChartView view;
    view.build(state, kWidth, kHeight);
    const SkyToPixel toPixel = [&view](double ra, double dec, int& x, int& y) {
        const ProjectedPoint p = view.project(ra, dec);
        x = p.x;
        y = p.y;
        return ChartView::isStrictlyVisible(p);
    };
    document->state() = state;
    const std::vector<DeepSkyObject>& deepSky = document->deepSky();
    const ChartHit hit = FindDrawnObject(state, when.jdUt, deepSky, toPixel, view.centreX, view.centreY);
    if (hit.kind == ChartHit::Kind::Body)
        return BodyInfoText(state, hit.body, when);
    if (hit.kind == ChartHit::Kind::DeepSky)
        return DeepSkyInfoText(state, deepSky[hit.deepSkyIndex], when);
    return {};
}

// A body's box at the instants `instantOf(k)` in turn, with the chart centred on the body there
// (the centres worked out before the timing).
template <typename InstantOf>
void BodyBoxAt(benchmark::State& s, Body body, bool located, InstantOf instantOf)
{
    const ChartState state = Shown(located);
    struct Click {
        InfoInstant when;
        double raDegrees, decDegrees;
    };
    std::vector<Click> clicks;
    for (int k = 0; k < kNights; ++k) {
        const double jd = instantOf(k);
        double raHours = 0.0, dec = 0.0;
        BodyOnChart(state, body, jd, raHours, dec);
        const double nightStart = kNight + std::floor(jd - kNight);
        clicks.push_back({located ? InfoInstant{jd, nightStart, 60} : InfoInstant{jd, 0.0, 0}, raHours * kDegreesPerHour, dec});
    }
    std::size_t k = 0;
    for (auto _ : s) {
        const Click& click = clicks[k++ % clicks.size()];
        benchmark::DoNotOptimize(OpenBoxAt(state, click.raDegrees, click.decDegrees, click.when));
    }
}

void FirstBoxOfANight(benchmark::State& s, Body body)
{
    BodyBoxAt(s, body, true, [](int k) { return kNight + k + kEvening; });
}
void BoxOfAKnownNight(benchmark::State& s, Body body)
{
    BodyBoxAt(s, body, true, [](int k) { return kNight + kEvening + k / 1440.0; });
}
void BoxWithoutPlace(benchmark::State& s, Body body)
{
    BodyBoxAt(s, body, false, [](int k) { return kNight + kEvening + k / 1440.0; });
}

#define BODY_BOXES(name)                                                                                              \
    BENCHMARK_CAPTURE(name, Jupiter, Body::Jupiter)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);           \
    BENCHMARK_CAPTURE(name, Moon, Body::Moon)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);                 \
    BENCHMARK_CAPTURE(name, Sun, Body::Sun)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);                   \
    BENCHMARK_CAPTURE(name, Pluto, Body::Pluto)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);               \
    BENCHMARK_CAPTURE(name, Ceres, Body::Ceres)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp)
BODY_BOXES(FirstBoxOfANight);
BODY_BOXES(BoxOfAKnownNight);
BODY_BOXES(BoxWithoutPlace);

// M 13, with and without a place.
void DeepSkyBox(benchmark::State& s, bool located)
{
    const ChartState state = Shown(located);
    int k = 0;
    for (auto _ : s) {
        const double jd = kNight + kEvening + (k++ % kNights);
        benchmark::DoNotOptimize(OpenBoxAt(state, 250.42, 36.46, located ? InfoInstant{jd, jd - kEvening, 60} : InfoInstant{jd, 0.0, 0}));
    }
}
BENCHMARK_CAPTURE(DeepSkyBox, WithPlace, true)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
BENCHMARK_CAPTURE(DeepSkyBox, WithoutPlace, false)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);

// Sirius: the details read for the one request, then the observer's lines where a place is set.
void StarBox(benchmark::State& s, bool located)
{
    const ChartState state = Shown(located);
    int k = 0;
    for (auto _ : s) {
        const double jd = kNight + kEvening + (k++ % kNights);
        std::string text = StarInfoText("CMa Alpha,Sirius", document->catalogues().constellationList, document->streams());
        text += ObserverLines(state, InfoInstant{jd, jd - kEvening, 60}, 101.29, -16.72);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(StarBox, WithPlace, true)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
BENCHMARK_CAPTURE(StarBox, WithoutPlace, false)->Unit(benchmark::kMillisecond)->MinWarmUpTime(kWarmUp);
} // namespace

int main(int argc, char** argv)
{
    document = std::make_unique<ChartDocument>(EmbeddedStreams());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    document.reset();
    return 0;
}
