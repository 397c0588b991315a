// Cost of the astronomical routines: one call of each position routine, and the whole set of
// bodies that one chart paint computes (the eight planet keys including "Erde" for the Sun,
// the Moon, Pluto and Ceres). Beside them, for reference, the Swiss Ephemeris computes the same
// bodies with its built-in analytical (Moshier) ephemeris: swe_calc_ut with
// SEFLG_EQUATORIAL | SEFLG_MOSEPH. The instant advances a little on every iteration, so that
// neither side can reuse the previous result. BM_ExactPlace times the exact places of
// astro/exact_places (ERFA), and BM_ExactAgainstSwe reports, as counters, how far they lie from
// the Swiss Ephemeris over 1900-2100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/ceres.h"
#include "astro/exact_places.h"
#include "astro/moon.h"
#include "astro/precession.h"
#include "astro/planets.h"

#ifdef STERNKARTE_HAVE_SWE
#include <swephexp.h>
#endif

namespace {

constexpr double kStartJd = 2460676.5;  // 1 January 2025
constexpr double kStepDays = 0.0137;    // a different instant on every iteration
// Untimed runs before each timing, so the caches and the branch predictors are warm.
constexpr double kWarmUp = 0.2;

const char* const kPlanetKeys[] = {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};

void PlanetPositionBench(benchmark::State& state, std::string key)
{
    double jd = kStartJd;
    PlanetEphemeris record{};
    for (auto _ : state) {
        PlanetPosition(key, jd, record);
        benchmark::DoNotOptimize(record);
        jd += kStepDays;
    }
}

void BM_MoonPosition(benchmark::State& state)
{
    double jd = kStartJd;
    for (auto _ : state) {
        double ra, dec;
        MoonPosition(jd, ra, dec);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
        jd += kStepDays;
    }
}

void BM_PlutoRaDec(benchmark::State& state)
{
    int day = 1;
    for (auto _ : state) {
        double ra, dec;
        PlutoRaDec(day, 6, 2025, ra, dec);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
        day = day % 28 + 1;
    }
}

void BM_CeresPosition(benchmark::State& state)
{
    double jd = kStartJd;
    for (auto _ : state) {
        double ra, dec;
        CeresPosition(jd, ra, dec);
        benchmark::DoNotOptimize(ra);
        benchmark::DoNotOptimize(dec);
        jd += kStepDays;
    }
}

void BM_PrecessToChartYear(benchmark::State& state)
{
    double raIn = 0.0;
    for (auto _ : state) {
        double dec = 0.3, ra = raIn;
        PrecessToChartYear(dec, ra, 1600);
        benchmark::DoNotOptimize(dec);
        benchmark::DoNotOptimize(ra);
        raIn += 0.001;
    }
}

// All bodies of one paint, as the solar-system layers compute them.
void BM_OnePaint(benchmark::State& state)
{
    const std::string keys[] = {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"};
    double jd = kStartJd;
    for (auto _ : state) {
        PlanetEphemeris record{};
        for (const std::string& key : keys) {
            PlanetPosition(key, jd, record);
            benchmark::DoNotOptimize(record);
        }
        double ra, dec;
        MoonPosition(jd, ra, dec);
        benchmark::DoNotOptimize(ra);
        PlutoRaDec(1 + static_cast<int>(jd - kStartJd) % 28, 6, 2025, ra, dec);
        benchmark::DoNotOptimize(ra);
        CeresPosition(jd, ra, dec);
        benchmark::DoNotOptimize(ra);
        jd += kStepDays;
    }
}

#ifdef STERNKARTE_HAVE_SWE
constexpr int kSweFlags = SEFLG_EQUATORIAL | SEFLG_MOSEPH;

// The Swiss Ephemeris body for each of our planet keys; "Erde" places the Sun.
int SweBodyOf(const std::string& key)
{
    if (key == "Merkur") return SE_MERCURY;
    if (key == "Venus") return SE_VENUS;
    if (key == "Erde") return SE_SUN;
    if (key == "Mars") return SE_MARS;
    if (key == "Jupiter") return SE_JUPITER;
    if (key == "Saturn") return SE_SATURN;
    if (key == "Uranus") return SE_URANUS;
    return SE_NEPTUNE;
}

void SweBench(benchmark::State& state, int body)
{
    double xx[6];
    char error[AS_MAXCH];
    if (swe_calc_ut(kStartJd, body, kSweFlags, xx, error) < 0) {
        state.SkipWithError(error);
        return;
    }
    double jd = kStartJd;
    for (auto _ : state) {
        swe_calc_ut(jd, body, kSweFlags, xx, error);
        benchmark::DoNotOptimize(xx);
        jd += kStepDays;
    }
}

void BM_Swe_OnePaint(benchmark::State& state)
{
    const int bodies[] = {SE_MERCURY, SE_VENUS, SE_SUN,  SE_MARS, SE_JUPITER,
                          SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_MOON, SE_PLUTO};
    double xx[6];
    char error[AS_MAXCH];
    double jd = kStartJd;
    for (auto _ : state) {
        for (int body : bodies) {
            swe_calc_ut(jd, body, kSweFlags, xx, error);
            benchmark::DoNotOptimize(xx);
        }
        jd += kStepDays;
    }
}
#endif


// One exact place (astro/exact_places) of each body, the instant moving as above.
void ExactPlaceBench(benchmark::State& state, ExactBody body)
{
    double jd = kStartJd;
    for (auto _ : state) {
        double ra, dec, distance;
        ExactPlace(body, jd, ExactFrame::J2000, nullptr, ra, dec, distance);
        benchmark::DoNotOptimize(ra);
        jd += kStepDays;
    }
}

struct ExactCase {
    const char* name;
    ExactBody body;
#ifdef STERNKARTE_HAVE_SWE
    int sweBody;
#endif
};
const ExactCase kExactBodies[] = {
#ifdef STERNKARTE_HAVE_SWE
    {"Sonne", ExactBody::Sun, SE_SUN},         {"Mond", ExactBody::Moon, SE_MOON},
    {"Merkur", ExactBody::Mercury, SE_MERCURY}, {"Venus", ExactBody::Venus, SE_VENUS},
    {"Mars", ExactBody::Mars, SE_MARS},         {"Jupiter", ExactBody::Jupiter, SE_JUPITER},
    {"Saturn", ExactBody::Saturn, SE_SATURN},   {"Uranus", ExactBody::Uranus, SE_URANUS},
    {"Neptun", ExactBody::Neptune, SE_NEPTUNE},
#else
    {"Sonne", ExactBody::Sun},     {"Mond", ExactBody::Moon},       {"Merkur", ExactBody::Mercury},
    {"Venus", ExactBody::Venus},   {"Mars", ExactBody::Mars},       {"Jupiter", ExactBody::Jupiter},
    {"Saturn", ExactBody::Saturn}, {"Uranus", ExactBody::Uranus},   {"Neptun", ExactBody::Neptune},
#endif
};

#ifdef STERNKARTE_HAVE_SWE
// Not a timing: how far the exact places lie from the Swiss Ephemeris' analytical ephemeris,
// apparent places of date (true equator and equinox), every 73.1 days from 1900 to 2100 in
// Terrestrial Time (swe_calc takes it, so Delta T does not enter). Reported as counters in
// arc seconds: the median and the largest difference.
void ExactAgainstSwe(benchmark::State& state, ExactCase c)
{
    std::vector<double> differences;
    for (auto _ : state) {
        differences.clear();
        for (double jd = 2415020.5; jd < 2488070.5; jd += 73.1) {
            double xx[6];
            char error[AS_MAXCH];
            swe_calc(jd, c.sweBody, kSweFlags, xx, error);
            double ra, dec, distance;
            ExactPlace(c.body, jd, ExactFrame::TrueOfDate, nullptr, ra, dec, distance);
            const double k = 3.14159265358979323846 / 180.0;
            const double dx = std::cos(dec * k) * std::cos(ra * k) - std::cos(xx[1] * k) * std::cos(xx[0] * k);
            const double dy = std::cos(dec * k) * std::sin(ra * k) - std::cos(xx[1] * k) * std::sin(xx[0] * k);
            const double dz = std::sin(dec * k) - std::sin(xx[1] * k);
            differences.push_back(2.0 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0) / k * 3600.0);
        }
    }
    std::sort(differences.begin(), differences.end());
    state.counters["median_arcsec"] = differences[differences.size() / 2];
    state.counters["max_arcsec"] = differences.back();
}
#endif

void RegisterAll()
{
    for (const ExactCase& c : kExactBodies) {
        benchmark::RegisterBenchmark((std::string("BM_ExactPlace/") + c.name).c_str(), ExactPlaceBench, c.body)
            ->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
        benchmark::RegisterBenchmark((std::string("BM_ExactAgainstSwe/") + c.name).c_str(), ExactAgainstSwe, c)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
#endif
    }
    for (const char* key : kPlanetKeys) {
        benchmark::RegisterBenchmark((std::string("BM_PlanetPosition/") + key).c_str(), PlanetPositionBench,
                                     std::string(key))
            ->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
        benchmark::RegisterBenchmark((std::string("BM_Swe_Planet/") + key).c_str(), SweBench, SweBodyOf(key))
            ->MinWarmUpTime(kWarmUp);
#endif
    }
    benchmark::RegisterBenchmark("BM_MoonPosition", BM_MoonPosition)->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
    benchmark::RegisterBenchmark("BM_Swe_Moon", SweBench, static_cast<int>(SE_MOON))->MinWarmUpTime(kWarmUp);
#endif
    benchmark::RegisterBenchmark("BM_PlutoRaDec", BM_PlutoRaDec)->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
    benchmark::RegisterBenchmark("BM_Swe_Pluto", SweBench, static_cast<int>(SE_PLUTO))->MinWarmUpTime(kWarmUp);
#endif
    benchmark::RegisterBenchmark("BM_CeresPosition", BM_CeresPosition)->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
    // Moshier's ephemeris has no asteroids: Ceres needs an asteroid file, which is not used
    // here. Time it only if the library can compute it.
    {
        double xx[6];
        char error[AS_MAXCH];
        if (swe_calc_ut(kStartJd, SE_CERES, kSweFlags, xx, error) >= 0)
            benchmark::RegisterBenchmark("BM_Swe_Ceres", SweBench, static_cast<int>(SE_CERES))
                ->MinWarmUpTime(kWarmUp);
        else
            std::fprintf(stderr, "Swiss Ephemeris cannot compute Ceres without data files, skipped: %s\n", error);
    }
#endif
    benchmark::RegisterBenchmark("BM_PrecessToChartYear", BM_PrecessToChartYear)->MinWarmUpTime(kWarmUp);
    benchmark::RegisterBenchmark("BM_OnePaint", BM_OnePaint)->MinWarmUpTime(kWarmUp);
#ifdef STERNKARTE_HAVE_SWE
    benchmark::RegisterBenchmark("BM_Swe_OnePaint", BM_Swe_OnePaint)->MinWarmUpTime(kWarmUp);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef STERNKARTE_HAVE_SWE
    swe_close();
#endif
    return 0;
}
