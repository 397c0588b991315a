// The Moon: fundamental arguments, positions against an independent ephemeris, ranges.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/moon.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

TEST(MoonFundamentalArguments, AtJ2000TheyAreTheConstantTerms)
{
    const MoonArguments a = MoonFundamentalArguments(0.0);
    EXPECT_DOUBLE_EQ(a.meanLongitude, 218.3164591);
    EXPECT_DOUBLE_EQ(a.elongation, 297.8502042);
    EXPECT_DOUBLE_EQ(a.sunAnomaly, 357.5291092);
    EXPECT_DOUBLE_EQ(a.moonAnomaly, 134.9634114);
    EXPECT_DOUBLE_EQ(a.argumentOfLatitude, 93.2720993);
    EXPECT_DOUBLE_EQ(a.a1, 119.75);
    EXPECT_DOUBLE_EQ(a.a2, 53.09);
    EXPECT_DOUBLE_EQ(a.a3, 313.45);
}

TEST(MoonFundamentalArguments, ReducedToOneTurnLongBeforeAndAfter2000)
{
    for (double t : {-100.0, -20.0, -1.0, -0.01, 0.37, 5.0, 100.0}) {
        const MoonArguments a = MoonFundamentalArguments(t);
        for (double x : {a.meanLongitude, a.elongation, a.sunAnomaly, a.moonAnomaly, a.argumentOfLatitude, a.a1,
                         a.a2, a.a3}) {
            EXPECT_GE(x, 0.0) << "T=" << t;
            EXPECT_LE(x, 360.0) << "T=" << t;
        }
    }
    // T counts centuries: one day after J2000 the mean longitude has moved by 13.176 deg ...
    EXPECT_NEAR(MoonFundamentalArguments(1.0 / 36525.0).meanLongitude, 218.3164591 + 13.17639648, 1e-7);
    // ... and 7.5 days before J2000 the argument of latitude has passed below 0 and is
    // brought back by one turn.
    EXPECT_NEAR(MoonFundamentalArguments(-7.5 / 36525.0).argumentOfLatitude,
                93.2720993 - 7.5 * 483202.0175273 / 36525.0 + 360.0, 1e-6);
}

double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1 * kDeg) * std::sin(dec2 * kDeg) +
                     std::cos(dec1 * kDeg) * std::cos(dec2 * kDeg) * std::cos((ra1 - ra2) * kDeg);
    return std::acos(std::fmin(1.0, c)) / kDeg;
}

// Geocentric positions of the Moon on the mean equator and equinox of date (no nutation) from
// an independent ephemeris (Moshier's lunar theory as shipped with the Swiss Ephemeris).
struct MoonCase {
    double jd, ra, dec;
};

TEST(MoonPosition, AgreesWithAnIndependentEphemeris)
{
    const std::vector<MoonCase> cases = {
        {2451545.0, 222.4557, -10.9028},
        {2453308.5, 55.5729, 22.0772},
        {2415020.5, 272.6065, -22.3221},
    };
    for (const MoonCase& c : cases) {
        double ra, dec;
        MoonPosition(c.jd, ra, dec);
        // The truncated theory is good to a few hundredths of a degree.
        EXPECT_LT(Separation(ra, dec, c.ra, c.dec), 0.05) << "JD " << c.jd;
    }
}

TEST(MoonPosition, RightAscensionInRangeForDatesFarAway)
{
    for (double jd = 2451545.0 - 3.6e6; jd < 2451545.0 + 3.6e6; jd += 12345.678) {
        double ra, dec;
        MoonPosition(jd, ra, dec);
        EXPECT_GE(ra, 0.0) << jd;
        EXPECT_LE(ra, 360.0) << jd;
        EXPECT_LE(std::fabs(dec), 30.0) << jd;
    }
}

TEST(MoonPosition, MovesSmoothlyThroughAllQuadrants)
{
    // Over one month the right ascension runs once around; hour by hour it changes by less
    // than a degree, apart from the wrap at 360.
    double previous, dec;
    MoonPosition(2453308.5, previous, dec);
    int wraps = 0;
    for (int hour = 1; hour <= 24 * 28; ++hour) {
        double ra;
        MoonPosition(2453308.5 + hour / 24.0, ra, dec);
        double step = ra - previous;
        if (step < -180.0) {
            step += 360.0;
            ++wraps;
        }
        EXPECT_GT(step, 0.0) << "hour " << hour;
        EXPECT_LT(step, 1.0) << "hour " << hour;
        previous = ra;
    }
    EXPECT_EQ(wraps, 1);
}

TEST(MoonPosition, InstantsFarOutsideTheTheoryGiveNoPositionOrOneInRange)
{
    // A non-finite instant gives no position rather than a plausible-looking one.
    for (double jd : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        double ra = 0.0, dec = 0.0;
        MoonPosition(jd, ra, dec);
        EXPECT_TRUE(std::isnan(ra)) << jd;
        EXPECT_TRUE(std::isnan(dec)) << jd;
    }
    // Millions of years away the arguments run through billions of turns; they are still
    // reduced (not turn by turn) and the position stays in range.
    for (double jd : {1e12, -1e12}) {
        double ra = -1.0, dec = -100.0;
        MoonPosition(jd, ra, dec);
        EXPECT_GE(ra, 0.0) << jd;
        EXPECT_LE(ra, 360.0) << jd;
        EXPECT_LE(std::fabs(dec), 90.0) << jd;
    }
    // Where the polynomials overflow, the result is no position, never one out of range.
    for (double jd : {1e300, -1e300}) {
        double ra = 0.0, dec = 0.0;
        MoonPosition(jd, ra, dec);
        EXPECT_TRUE(std::isnan(ra) || (ra >= 0.0 && ra <= 360.0)) << jd << ": " << ra;
        EXPECT_TRUE(std::isnan(dec) || std::fabs(dec) <= 90.0) << jd << ": " << dec;
    }
}

}  // namespace
