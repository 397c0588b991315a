// The comets and asteroids on the chart: their places in the chart's frame, which are drawn, the
// tails, and the places kept while the instant rests.
#include "core/minor_body_sky.h"

#include "astro/angle_constants.h"
#include "astro/exact_places.h"
#include "astro/minor_place.h"
#include "core/body_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Meeus, Astronomical Algorithms (2nd ed. 1998), example 33.a: comet Encke's elements.
MinorBodyRecord Encke()
{
    MinorBodyRecord r;
    r.kind = MinorBodyKind::Comet;
    r.designation = "2P";
    r.name = "Encke";
    r.perihelionDistanceAu = 2.2091404 * (1.0 - 0.8502196);
    r.eccentricity = 0.8502196;
    r.inclinationDegrees = 11.94524;
    r.ascendingNodeDegrees = 334.75006;
    r.perihelionArgumentDegrees = 186.23352;
    r.perihelionJd = 2448193.04502;
    r.magnitudeParameter = 11.5;
    r.slopeParameter = 10.0;
    return r;
}

// Ceres as the built-in catalogue has it (JPL, epoch MJD 59800).
MinorBodyRecord Ceres()
{
    MinorBodyRecord r;
    std::string why;
    EXPECT_TRUE(ParseMinorBodyLine("A|1|Ceres|A801 AA|3.33|0.12|59800|2.766619044655007|.07863575691875528|"
                                   "10.58679512153367|80.2664361119415|73.53162522557164|334.3271698971151",
                                   r, why));
    return r;
}

double SeparationDegrees(double ra1, double dec1, double ra2, double dec2)
{
    double x1, y1, z1, x2, y2, z2;
    const double d = kRadiansPerDegree;
    x1 = std::cos(dec1 * d) * std::cos(ra1 * d), y1 = std::cos(dec1 * d) * std::sin(ra1 * d), z1 = std::sin(dec1 * d);
    x2 = std::cos(dec2 * d) * std::cos(ra2 * d), y2 = std::cos(dec2 * d) * std::sin(ra2 * d), z2 = std::sin(dec2 * d);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, x1 * x2 + y1 * y2 + z1 * z2))) / d;
}

// The chart's frame is the planets': the astrometric place of J2000.0 carried as CarryToChartFrame
// carries a J2000.0 place, with and without the precession to a chart year.
TEST(MinorBodyPlace, StandsInTheFrameOfThePlanets)
{
    const MinorBodyRecord encke = Encke();
    const double jdUt = 2448170.5;
    for (bool precession : {false, true}) {
        ChartState state;
        state.precessionOn = precession;
        state.chartYear = 1600;
        MinorBodyOnChart place;
        ASSERT_TRUE(MinorBodyPlace(state, encke, jdUt, place));
        MinorBodyView view;
        ASSERT_TRUE(MinorBodyAstrometricView(OrbitOf(encke), TerrestrialTimeOf(jdUt), view));
        double ra = view.raDegrees, dec = view.decDegrees;
        CarryToChartFrame(state, 0.0, ra, dec);
        EXPECT_LT(SeparationDegrees(place.raDegrees, place.decDegrees, ra, dec) * 3600.0, 0.01) << precession;
        EXPECT_NEAR(place.magnitude, 11.5 + 5.0 * std::log10(view.earthDistanceAu) + 10.0 * std::log10(view.sunDistanceAu),
                    1e-9);
    }
}

// An asteroid's mean anomaly at its epoch gives the perihelion time: at the epoch itself the
// body stands at that mean anomaly, so the orbit's plane position has that eccentric anomaly.
TEST(OrbitOf, AsteroidStandsAtItsMeanAnomalyAtTheEpoch)
{
    const MinorBodyRecord ceres = Ceres();
    const ConicElements orbit = OrbitOf(ceres);
    double x, y, vx, vy;
    ASSERT_TRUE(PlaneStateAt(orbit.perihelionDistanceAu, orbit.eccentricity, 2459800.5 - orbit.perihelionJd, x, y, vx, vy));
    const double a = ceres.semiMajorAxisAu, e = ceres.eccentricity;
    const double eccentricAnomaly = std::atan2(y / (a * std::sqrt(1.0 - e * e)), x / a + e);
    const double meanAnomaly = (eccentricAnomaly - e * std::sin(eccentricAnomaly)) * kDegreesPerRadian + 360.0;
    EXPECT_NEAR(meanAnomaly, 334.3271698971151, 1e-8);
}

// A comet's tail points away from the Sun: its far end stands farther from the Sun on the sky
// than the head; an asteroid has none.
TEST(MinorBodyPlace, CometTailPointsAwayFromTheSun)
{
    ChartState state;
    double sunRa, sunDec;
    for (double jdUt : {2448150.5, 2448170.5, 2448193.0, 2448230.5}) {
        SunOnChart(state, jdUt, sunRa, sunDec);
        MinorBodyOnChart place;
        ASSERT_TRUE(MinorBodyPlace(state, Encke(), jdUt, place));
        EXPECT_GT(SeparationDegrees(place.tailRaDegrees, place.tailDecDegrees, sunRa, sunDec),
                  SeparationDegrees(place.raDegrees, place.decDegrees, sunRa, sunDec))
            << jdUt;
        EXPECT_GT(SeparationDegrees(place.tailRaDegrees, place.tailDecDegrees, place.raDegrees, place.decDegrees), 0.1);
    }
    MinorBodyOnChart ceres;
    ASSERT_TRUE(MinorBodyPlace(state, Ceres(), 2460000.5, ceres));
    EXPECT_EQ(ceres.tailRaDegrees, ceres.raDegrees);
    EXPECT_EQ(ceres.tailDecDegrees, ceres.decDegrees);
}

TEST(MinorBodyShown, EachKindToItsOwnLimit)
{
    const MinorBodyRecord ceres = Ceres(), encke = Encke();
    struct Case {
        bool asteroids, comets;
        const MinorBodyRecord* record;
        double magnitude;
        bool shown;
    };
    const Case cases[] = {
        {false, true, &ceres, 7.0, false},  {true, false, &ceres, 7.0, true},  {true, false, &ceres, 10.0, true},
        {true, false, &ceres, 10.01, false}, {true, false, &encke, 5.0, false}, {false, true, &encke, 12.0, true},
        {false, true, &encke, 12.5, false},  {true, true, &ceres, std::nan(""), false},
    };
    for (const Case& c : cases) {
        ChartState state;
        state.showAsteroids = c.asteroids;
        state.showComets = c.comets;
        state.asteroidMagLimit = 10.0;
        state.cometMagLimit = 12.0;
        EXPECT_EQ(MinorBodyShown(state, *c.record, c.magnitude), c.shown) << c.record->name << " " << c.magnitude;
    }
}

// The places are kept while the instant and the frame rest, and made anew when either moves.
TEST(MinorBodySky, KeepsPlacesWhileTheInstantRests)
{
    const std::vector<MinorBodyRecord> bodies = {Ceres(), Encke()};
    MinorBodySky sky(bodies);
    ChartState state;
    const std::vector<MinorBodyOnChart>& first = sky.placesAt(state, 2460000.5);
    ASSERT_EQ(first.size(), 2u);
    const double ra = first[0].raDegrees;
    EXPECT_EQ(&sky.placesAt(state, 2460000.5), &first);
    EXPECT_EQ(sky.placesAt(state, 2460000.5)[0].raDegrees, ra);
    EXPECT_NE(sky.placesAt(state, 2460001.5)[0].raDegrees, ra);
    state.precessionOn = true;
    const double precessed = sky.placesAt(state, 2460001.5)[0].raDegrees;
    state.precessionOn = false;
    EXPECT_GT(std::fabs(sky.placesAt(state, 2460001.5)[0].raDegrees - precessed), 1.0);  // 1600 vs 2004
    // A body whose orbit cannot be solved is left out, not drawn at a made-up place.
    std::vector<MinorBodyRecord> broken = bodies;
    broken[1].perihelionDistanceAu = std::nan("");
    MinorBodySky partial(broken);
    EXPECT_EQ(partial.placesAt(state, 2460000.5).size(), 1u);
}

} // namespace

#include "core/minor_body_commands.h"

namespace {
TEST(MinorBodyCommands, AsteroidLimitCyclesThroughOffAndCometsToggle)
{
    ChartState state;
    EXPECT_FALSE(state.showAsteroids);
    EXPECT_EQ(AsteroidLimitCaption(state), 8.0);
    const double expected[] = {8.0, 10.0, 12.0};
    for (double limit : expected) {
        EXPECT_EQ(CycleAsteroidLimit(state), Change::Controls);
        EXPECT_TRUE(state.showAsteroids);
        EXPECT_EQ(state.asteroidMagLimit, limit);
        EXPECT_EQ(AsteroidLimitCaption(state), limit);
    }
    CycleAsteroidLimit(state);
    EXPECT_FALSE(state.showAsteroids);
    CycleAsteroidLimit(state);
    EXPECT_EQ(state.asteroidMagLimit, 8.0);
    EXPECT_FALSE(state.showComets);
    EXPECT_EQ(ToggleComets(state), Change::Controls);
    EXPECT_TRUE(state.showComets);
    ToggleComets(state);
    EXPECT_FALSE(state.showComets);
}
} // namespace
