// The Sun and Pluto series and the geocentric Pluto chain.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/geocentric.h"
#include "astro/pluto_series.h"
#include "astro/sun_series.h"
#include "astro/planets.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Difference a - b of two angles in degrees, folded into [-180, 180].
double AngleDiff(double a, double b) { return std::remainder(a - b, 360.0); }

TEST(SunSeries, AtJ2000)
{
    double l, b, r;
    SunSeries(0.0, l, b, r);
    EXPECT_NEAR(l, 280.3775, 0.00005);
    EXPECT_NEAR(b, 0.0002, 0.00005);
    EXPECT_NEAR(r, 0.98333, 0.000005);
}

// Geometric positions of the Sun on the mean ecliptic and equinox of date from an independent
// numerical ephemeris (Moshier's analytical theory as shipped with the Swiss Ephemeris).
struct SunCase {
    double t;
    double l, r;
};

TEST(SunSeries, AgreesWithAnIndependentEphemerisFrom1600To2050)
{
    const std::vector<SunCase> cases = {
        {-4.0, 277.43782, 0.983125},  // 1 January 1600, 12 h
        {-2.0, 278.90777, 0.983226},
        {-0.5, 280.01122, 0.983243},
        {0.3, 280.60247, 0.983351},
        {0.5, 280.74914, 0.983349},
    };
    for (const SunCase& c : cases) {
        double l, b, r;
        SunSeries(c.t, l, b, r);
        SCOPED_TRACE(testing::Message() << "T = " << c.t);
        EXPECT_NEAR(AngleDiff(l, c.l), 0.0, 0.002);  // 7"
        EXPECT_NEAR(r, c.r, 0.000005);
        EXPECT_LT(std::fabs(b), 0.0003);
    }
}

TEST(SunSeries, LongitudeIsNotReducedBefore2000)
{
    // In 1600 the fraction is negative: the longitude comes out as about -82.56 deg, the same
    // direction as 277.44 deg.
    double l, b, r;
    SunSeries(-4.0, l, b, r);
    EXPECT_LT(l, 0.0);
    EXPECT_GT(l, -360.0);
    EXPECT_NEAR(l + 360.0, 277.4378, 0.002);
}

TEST(PlutoSeries, AtJ2000)
{
    double l, b, r;
    PlutoSeries(0.0, l, b, r);
    EXPECT_NEAR(l, 250.55, 0.005);
    EXPECT_NEAR(b, 11.16, 0.005);
    EXPECT_NEAR(r, 30.224, 0.0005);

    // Before the precession from 1950.0 to the date.
    double l1950, b1950, r1950;
    PlutoSeries1950(0.0, l1950, b1950, r1950);
    EXPECT_NEAR(l1950, 249.85, 0.005);
    EXPECT_EQ(r1950, r);
}

// Heliocentric positions of Pluto on the mean ecliptic and equinox of date, from the same
// independent ephemeris; the series is fitted to 1885-2099.
TEST(PlutoSeries, AgreesWithAnIndependentEphemerisNear2000)
{
    const std::vector<std::vector<double>> cases = {
        // T, l, b, r
        {-0.5, 136.83611, 8.02629, 36.32524},
        {0.3, 309.90895, -5.79157, 36.44467},
        {0.5, 338.69996, -12.85164, 41.43403},
    };
    for (const auto& c : cases) {
        double l, b, r;
        PlutoSeries(c[0], l, b, r);
        SCOPED_TRACE(testing::Message() << "T = " << c[0]);
        EXPECT_NEAR(AngleDiff(l, c[1]), 0.0, 0.01);
        EXPECT_NEAR(b, c[2], 0.005);
        EXPECT_NEAR(r, c[3], 0.002);
    }
}

TEST(PrecessEclipticFrom1950, LeavesTheEquinoxOf1950Unchanged)
{
    for (double l0 : {0.0, 45.0, 174.4, 200.0, 354.4, -10.0}) {
        for (double b0 : {-17.0, 0.0, 14.0}) {
            double l = l0, b = b0;
            PrecessEclipticFrom1950(-0.5, l, b);
            EXPECT_NEAR(AngleDiff(l, l0), 0.0, 1e-6) << l0 << ", " << b0;
            EXPECT_NEAR(b, b0, 1e-6) << l0 << ", " << b0;
        }
    }
}

TEST(PrecessEclipticFrom1950, EveryLongitudeMovesByTheGeneralPrecession)
{
    // One century after 1950 every longitude moves by about 1.397 deg, also around the node
    // (174.4 deg) and opposite it, where the half turn is decided by the sign of x alone.
    for (double l0 = 0.0; l0 < 360.0; l0 += 0.5) {
        for (double b0 : {-17.0, 0.0, 17.0}) {
            double l = l0, b = b0;
            PrecessEclipticFrom1950(0.5, l, b);
            EXPECT_NEAR(AngleDiff(l, l0 + 1.397), 0.0, 0.02) << l0 << ", " << b0;
            EXPECT_NEAR(b, b0, 0.015) << l0 << ", " << b0;
        }
    }
}

TEST(PositionAndVelocity, VelocityIsTheRateOfThePosition)
{
    const double l = 250.0, b = 11.0, r = 30.0, dl = 0.8, db = -0.2, dr = 5.0;
    double x, y, z, vx, vy, vz;
    PositionAndVelocity(l, b, r, dl, db, dr, x, y, z, vx, vy, vz);
    EXPECT_NEAR(x, r * std::cos(l * kPi / 180) * std::cos(b * kPi / 180), 1e-12);
    EXPECT_NEAR(z, r * std::sin(b * kPi / 180), 1e-12);

    // Central difference over +-h days; rates are in 1e-4 units per day.
    const double h = 1.0;
    auto at = [&](double days, double& px, double& py, double& pz) {
        double ux, uy, uz;
        PositionAndVelocity(l + dl * 1e-4 * days * 180.0 / kPi, b + db * 1e-4 * days * 180.0 / kPi,
                            r + dr * 1e-4 * days, 0, 0, 0, px, py, pz, ux, uy, uz);
    };
    double x1, y1, z1, x2, y2, z2;
    at(h, x2, y2, z2);
    at(-h, x1, y1, z1);
    EXPECT_NEAR((x2 - x1) / (2 * h) * 1e4, vx, 1e-5);
    EXPECT_NEAR((y2 - y1) / (2 * h) * 1e4, vy, 1e-5);
    EXPECT_NEAR((z2 - z1) / (2 * h) * 1e4, vz, 1e-5);
}

TEST(GeocentricPosition, PlutoIs3156AuAwayOn29October2004)
{
    // 29 October 2004, 0 h: MJD 53307.
    const double t = (53307.0 - 51544.5) / 36525.0;
    double ls, bs, rs, lp, bp, rp, x, y, z;
    SunSeries(t, ls, bs, rs);
    PlutoSeries(t, lp, bp, rp);
    GeocentricPosition(t, lp, bp, rp, ls, bs, rs, x, y, z);
    EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 31.56, 0.005);
}

struct PlutoCase {
    int day, month, year;
    double ra, dec;
    double tolerance;
};

TEST(PlutoRaDec, PublishedPositions)
{
    const std::vector<PlutoCase> cases = {
        {29, 10, 2004, 260.16, -14.90, 0.005},  // 17 h 20.6 min
        {1, 1, 2000, 251.41, -11.39, 0.006},    // the declination comes out -11.395
        {1, 1, 1930, 111.28, 21.74, 0.005},     // negative series longitudes before 2000
    };
    for (const PlutoCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.month << "." << c.year);
        double ra, dec;
        PlutoRaDec(c.day, c.month, c.year, ra, dec);
        EXPECT_NEAR(ra, c.ra, c.tolerance);
        EXPECT_NEAR(dec, c.dec, c.tolerance);
    }
}

TEST(PlutoRaDec, RightAscensionInRangeForDatesFarAway)
{
    for (int year = -3000; year <= 9000; year += 250) {
        double ra, dec;
        PlutoRaDec(15, 6, year, ra, dec);
        EXPECT_GE(ra, 0.0) << year;
        EXPECT_LT(ra, 360.0) << year;
        EXPECT_LE(std::fabs(dec), 90.0) << year;
    }
}

}  // namespace
