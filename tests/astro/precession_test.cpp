// Precession of catalogue positions from the equinox 2004.0 to the chart year.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "astro/angles.h"
#include "astro/precession.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

struct ChartYearCase {
    int year;
    double decIn, raIn;      // degrees
    double decOut, raOut;    // degrees
    double tolerance;        // degrees
};

TEST(PrecessToChartYear, PublishedValuesForTheOriginOfCoordinates)
{
    const std::vector<ChartYearCase> cases = {
        {1600, 0.0, 0.0, -2.2481, 354.8274, 0.00005},  // the default chart year
        {2000, 0.0, 0.0, -0.0223, 359.9488, 0.00005},  // the source epoch is 2004.0, not 2000.0
        {2004, 0.0, 0.0, 0.0, 0.0, 1e-12},             // no change at the source epoch
        {2004, 41.5, 123.25, 41.5, 123.25, 1e-11},
        {2004, -89.0, 359.5, -89.0, 359.5, 1e-9},
    };
    for (const ChartYearCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "year " << c.year << " dec " << c.decIn << " ra " << c.raIn);
        double dec = c.decIn * kDeg, ra = c.raIn * kDeg;
        PrecessToChartYear(dec, ra, c.year);
        EXPECT_NEAR(dec / kDeg, c.decOut, c.tolerance);
        EXPECT_NEAR(ra / kDeg, c.raOut, c.tolerance);
    }
}

// The matrix built independently as the product of three axis rotations,
// R_z(-z) R_y(theta) R_z(-zeta), from the published angles of 1600 (degrees).
TEST(EquatorialPrecessionMatrix, MatchesTheAnglesOf1600)
{
    const double zeta = -2.5871 * kDeg, z = -2.5835 * kDeg, theta = -2.2504 * kDeg;
    auto rz = [](double a, double m[3][3]) {
        const double c = std::cos(a), s = std::sin(a);
        const double r[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
    };
    double r1[3][3], r3[3][3];
    rz(z, r1);      // rotation by +z about the pole: R_z(-z) in the passive sense
    rz(zeta, r3);
    const double c = std::cos(theta), s = std::sin(theta);
    const double r2[3][3] = {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    double tmp[3][3] = {}, expected[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) tmp[i][j] += r2[i][k] * r3[k][j];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) expected[i][j] += r1[i][k] * tmp[k][j];

    const RotationMatrix a = EquatorialPrecessionMatrix(0.04, -4.0);
    const double got[3][3] = {{a.a11, a.a12, a.a13}, {a.a21, a.a22, a.a23}, {a.a31, a.a32, a.a33}};
    // The angles are given to 0.0001 deg; each element may then be off by about 2e-6.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[i][j], expected[i][j], 3e-6) << "element " << i << j;
}

TEST(PrecessToChartYear, RightAscensionComesBackReduced)
{
    struct RaCase {
        double raIn, raOut;  // radians
    };
    const std::vector<RaCase> cases = {
        {-0.5, 2.0 * kPi - 0.5}, {2.0 * kPi + 0.5, 0.5}, {-7.0, 4.0 * kPi - 7.0}, {4.0 * kPi, 0.0},
    };
    for (const RaCase& c : cases) {
        double dec = 0.1, ra = c.raIn;
        PrecessToChartYear(dec, ra, 2004);
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 2.0 * kPi);
        // Compare as directions, so that 2 pi - tiny and 0 agree.
        EXPECT_NEAR(std::remainder(ra - c.raOut, 2.0 * kPi), 0.0, 1e-12) << "ra in " << c.raIn;
        EXPECT_NEAR(dec, 0.1, 1e-12);
    }
}

TEST(PrecessToChartYear, StaysInRangeForAnyYear)
{
    for (int year : {INT_MIN, -100000, 1, 1600, 9999, 100000, INT_MAX}) {
        for (double decDeg : {-90.0, -30.0, 0.0, 60.0, 90.0}) {
            double dec = decDeg * kDeg, ra = 1.0;
            PrecessToChartYear(dec, ra, year);
            SCOPED_TRACE(testing::Message() << "year " << year << " dec " << decDeg);
            EXPECT_GE(ra, 0.0);
            EXPECT_LT(ra, 2.0 * kPi);
            EXPECT_GE(dec, -kPi / 2.0);
            EXPECT_LE(dec, kPi / 2.0);
        }
    }
}

TEST(PrecessToChartYear, ThereAndBackAgain)
{
    // 2004 -> 1600 by the routine; the inverse matrix 1600 -> 2004 must bring it back.
    double dec = 0.35, ra = 4.2;
    PrecessToChartYear(dec, ra, 1600);
    const RotationMatrix back = EquatorialPrecessionMatrix(-4.0, 0.04);
    double x = std::cos(dec) * std::cos(ra), y = std::cos(dec) * std::sin(ra), z = std::sin(dec);
    ApplyMatrix(back, x, y, z);
    EXPECT_NEAR(std::asin(z), 0.35, 1e-6);  // the polynomials invert to about 0.1"
    EXPECT_NEAR(std::atan2(y, x) + 2.0 * kPi, 4.2, 1e-6);
}

}  // namespace

// The turn from the vector back to the angles skips the vector's length, which nothing needs;
// the angles must stay those of CartesianToPolar to the last bit, in a sweep over the sphere
// (the poles, 0h and its neighbours, right ascensions just below 24h) and over far years.
TEST(ApplyChartYearPrecession, AnglesAreThoseOfCartesianToPolarBitForBit)
{
    const double pi = 3.14159265358979323846;
    std::vector<double> decs, ras;
    for (int i = -90; i <= 90; i += 3)
        decs.push_back(i * pi / 180.0);
    decs.insert(decs.end(), {pi / 2, -pi / 2, std::nextafter(pi / 2, 0.0), 1e-300, -0.0});
    for (int i = 0; i < 360; i += 7)
        ras.push_back(i * pi / 180.0 + 1e-3 * i);
    ras.insert(ras.end(), {0.0, -0.0, std::nextafter(2 * pi, 0.0), 1e-17, -1e-17});
    for (const int year : {-13000, 1, 1600, 2004, 2005, 3000, 20000}) {
        const RotationMatrix m = ChartYearPrecessionMatrix(year);
        for (const double dec : decs)
            for (const double ra : ras) {
                double x, y, z;
                ChartYearPrecessionInput(dec, ra, x, y, z);
                double rx = x, ry = y, rz = z;
                ApplyMatrix(m, rx, ry, rz);
                double r, decDeg, raDeg;
                CartesianToPolar(rx, ry, rz, r, decDeg, raDeg);
                double wantDec = decDeg * pi / 180.0, wantRa = raDeg * pi / 180.0;
                if (wantRa >= 2 * pi)
                    wantRa = 0.0;
                double gotDec = 0, gotRa = 0;
                ApplyChartYearPrecession(m, x, y, z, gotDec, gotRa);
                ASSERT_EQ(std::memcmp(&gotDec, &wantDec, sizeof gotDec), 0) << year << " " << dec << " " << ra;
                ASSERT_EQ(std::memcmp(&gotRa, &wantRa, sizeof gotRa), 0) << year << " " << dec << " " << ra;
            }
    }
}
