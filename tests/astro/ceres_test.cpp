// Ceres from its osculating elements.

#include <gtest/gtest.h>

#include <cmath>

#include "astro/ceres.h"

namespace {

constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
constexpr double kEccentricity = 0.0783929;

TEST(CeresMeanAnomaly, AtTheEpochItIsTheEpochValue)
{
    EXPECT_NEAR(CeresMeanAnomaly(2446400.5), 345.99292 * 0.0174532925, 1e-12);
    // 100 days later: 21.409792 deg further, one turn taken off.
    EXPECT_NEAR(CeresMeanAnomaly(2446500.5), (345.99292 + 21.409792) * 0.0174532925 - kTwoPi, 1e-12);
}

TEST(CeresMeanAnomaly, NegativeLongBeforeTheEpoch)
{
    // Before about 1616 days ahead of the epoch the mean anomaly turns negative and stays so.
    for (double jd : {2444700.5, 2415020.0, 2299160.5, 1000000.0, 0.0, -1e6}) {
        const double m = CeresMeanAnomaly(jd);
        EXPECT_LE(m, 0.0) << jd;
        EXPECT_GT(m, -kTwoPi) << jd;
    }
}

TEST(CeresEccentricAnomaly, SolvesKeplersEquationInEveryQuadrantAndSign)
{
    // The iteration stops on a relative step below 1e-8, so the residual scales with |M|.
    for (double m = -6.28; m <= 6.28; m += 0.0157) {
        const double e = CeresEccentricAnomaly(m);
        EXPECT_NEAR(e - kEccentricity * std::sin(e), m, 1e-8 * std::fabs(m) + 1e-15) << "M=" << m;
    }
    // A zero mean anomaly gives exactly 0, with no 0/0 in the convergence test.
    EXPECT_EQ(CeresEccentricAnomaly(0.0), 0.0);
    EXPECT_EQ(CeresEccentricAnomaly(-0.0), 0.0);
    // Non-finite input ends the iteration.
    EXPECT_TRUE(std::isnan(CeresEccentricAnomaly(std::nan(""))));
}

TEST(CeresPosition, AtTheEpochAgreesWithAnIndependentComputation)
{
    // Reference for JD 2446400.5 on the equinox of 1950.0: the same elements solved by
    // bisection, plus the geometric Sun of an independent ephemeris precessed from J2000.0.
    double ra, dec;
    CeresPosition(2446400.5, ra, dec);
    EXPECT_NEAR(ra, 10.93933, 0.001);  // hours (0.015 deg)
    EXPECT_NEAR(dec, 17.07824, 0.01);
}

TEST(CeresPosition, RightAscensionStaysInTheDayAndMovesSmoothly)
{
    // Twenty years from 1990, in steps of one day: all four quadrants of (xg, yg) occur.
    double previous, dec;
    CeresPosition(2447892.5, previous, dec);
    int wraps = 0;
    bool quadrant[4] = {};
    for (int day = 1; day <= 7305; ++day) {
        double ra;
        CeresPosition(2447892.5 + day, ra, dec);
        ASSERT_GE(ra, 0.0) << "day " << day;
        ASSERT_LT(ra, 24.0) << "day " << day;
        quadrant[static_cast<int>(ra / 6.0)] = true;
        double step = ra - previous;
        if (step < -12.0) {
            step += 24.0;
            ++wraps;
        }
        if (step > 12.0) {
            step -= 24.0;
            --wraps;
        }
        EXPECT_LT(std::fabs(step), 0.05) << "day " << day;  // at most about half a degree a day
        EXPECT_LT(std::fabs(dec), 40.0) << "day " << day;
        previous = ra;
    }
    EXPECT_TRUE(quadrant[0] && quadrant[1] && quadrant[2] && quadrant[3]);
    EXPECT_GE(wraps, 3);  // about one turn per 4.6-year orbit
}

TEST(CeresPosition, DatesLongBeforeTheEpochAndNonFiniteInstants)
{
    // Far from the epoch, before and after, the iteration still ends and the position stays
    // in range.
    for (double jd : {1000000.5, -1e9, 1e9}) {
        double ra = -1.0, dec = -100.0;
        CeresPosition(jd, ra, dec);
        EXPECT_GE(ra, 0.0) << jd;
        EXPECT_LE(ra, 24.0) << jd;
        EXPECT_LE(std::fabs(dec), 90.0) << jd;
    }
    // A non-finite instant, or one so large that the polynomials overflow, gives no
    // position (NaN) instead of a plausible-looking one, and the iteration still ends.
    for (double jd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
        double ra = 0.0, dec = 0.0;
        CeresPosition(jd, ra, dec);
        EXPECT_TRUE(std::isnan(ra)) << jd;
        EXPECT_TRUE(std::isnan(dec)) << jd;
    }
}

}  // namespace
