// The angle and rotation kit: arctangent quadrants, polar conversion, fractional part,
// angle sums, ecliptic precession and the obliquity rotation.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "astro/rotation.h"
#include "astro/obliquity.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Atan2Case {
    double y, x, expected;
};

TEST(Atan2Deg, QuadrantsAxesAndNegativeZero)
{
    const std::vector<Atan2Case> cases = {
        {0.0, 0.0, 0.0},     {0.0, -1.0, 180.0}, {-0.0, -1.0, 180.0}, {1.0, 0.0, 90.0},
        {-1.0, 0.0, -90.0},  {1.0, 1.0, 45.0},   {-1.0, -1.0, -135.0}, {1.0, -1.0, 135.0},
        {-1.0, 1.0, -45.0},  {0.0, 1.0, 0.0},    {-0.0, 1.0, 0.0},     {1.0, -0.0, 90.0},
        {-0.0, -0.0, 0.0},   {3.0, 4.0, 36.869897645844021},
    };
    for (const Atan2Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y=" << c.y << " x=" << c.x);
        EXPECT_NEAR(Atan2Deg(c.y, c.x), c.expected, 1e-12);
    }
    // A negative zero leg is zero: the half turn is +180, never -180.
    EXPECT_EQ(Atan2Deg(-0.0, -1.0), 180.0);
}

TEST(Atan2Deg, AgreesWithTheLibraryArctangentAllRound)
{
    for (int k = -179; k <= 180; ++k) {
        const double angle = k + 0.25;
        for (double r : {1e-8, 1.0, 3e7}) {
            const double y = r * std::sin(angle * kPi / 180.0);
            const double x = r * std::cos(angle * kPi / 180.0);
            SCOPED_TRACE(testing::Message() << "angle=" << angle << " r=" << r);
            const double got = Atan2Deg(y, x);
            EXPECT_GT(got, -180.0);
            EXPECT_LE(got, 180.0);
            EXPECT_NEAR(got, std::atan2(y, x) * 180.0 / kPi, 1e-9);
        }
    }
}

TEST(AtanOfQuotient, ZeroDivisorGivesQuarterTurnBySignOfNumerator)
{
    EXPECT_DOUBLE_EQ(AtanOfQuotient(1.0, 0.0), kPi / 2.0);
    EXPECT_DOUBLE_EQ(AtanOfQuotient(-2.0, 0.0), -kPi / 2.0);
    EXPECT_DOUBLE_EQ(AtanOfQuotient(3.0, -0.0), kPi / 2.0);
    EXPECT_EQ(AtanOfQuotient(0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(AtanOfQuotient(1.0, -1.0), -kPi / 4.0);  // a plain arctangent otherwise
}

struct FracCase {
    double x, expected;
};

TEST(Frac, KeepsTheSign)
{
    const std::vector<FracCase> cases = {
        {-0.3, -0.3}, {-1.25, -0.25}, {1.25, 0.25}, {0.0, 0.0}, {3.0, 0.0}, {-3.0, 0.0}, {1234.5, 0.5},
    };
    for (const FracCase& c : cases) EXPECT_DOUBLE_EQ(Frac(c.x), c.expected) << "x=" << c.x;
}

struct PolarCase {
    double x, y, z;
    double r, theta, phi;
};

TEST(CartesianToPolar, AxesPolesAndOrigin)
{
    const std::vector<PolarCase> cases = {
        {0, 0, 0, 0, 0, 0},         {0, 0, 1, 1, 90, 0},       {0, 0, -2, 2, -90, 0},
        {-1, -0.0, 0, 1, 0, 180},   {0, -1, 0, 1, 0, 270},     {1, 0, 0, 1, 0, 0},
        {1, 1, std::sqrt(2.0), 2, 45, 45}, {-3, 4, 0, 5, 0, 126.86989764584402},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ", " << c.z << ")");
        double r, theta, phi;
        CartesianToPolar(c.x, c.y, c.z, r, theta, phi);
        EXPECT_NEAR(r, c.r, 1e-12);
        EXPECT_NEAR(theta, c.theta, 1e-12);
        EXPECT_NEAR(phi, c.phi, 1e-12);
    }
}

TEST(CartesianToPolar, LongitudeStaysBelow360ForTinyNegativeAngles)
{
    double r, theta, phi;
    CartesianToPolar(1.0, -1e-18, 0.0, r, theta, phi);
    EXPECT_GE(phi, 0.0);
    EXPECT_LT(phi, 360.0);
}

TEST(PolarToCartesian, RoundTripThroughCartesianToPolar)
{
    for (double theta = -89.5; theta < 90.0; theta += 7.25) {
        for (double phi = 0.5; phi < 360.0; phi += 11.5) {
            double x, y, z, r, theta2, phi2;
            PolarToCartesian(2.5, theta, phi, x, y, z);
            CartesianToPolar(x, y, z, r, theta2, phi2);
            EXPECT_NEAR(r, 2.5, 1e-12);
            EXPECT_NEAR(theta2, theta, 1e-9);
            EXPECT_NEAR(phi2, phi, 1e-9);
        }
    }
}

TEST(AddAngles, CosineAndSineOfTheSumAlsoInPlace)
{
    for (double a = -3.0; a <= 3.0; a += 0.7) {
        for (double b = -2.0; b <= 4.0; b += 0.9) {
            double c, s;
            AddAngles(std::cos(a), std::sin(a), std::cos(b), std::sin(b), c, s);
            EXPECT_NEAR(c, std::cos(a + b), 1e-14);
            EXPECT_NEAR(s, std::sin(a + b), 1e-14);
            // The outputs may be the first inputs (the series step multiples that way).
            double c1 = std::cos(a), s1 = std::sin(a);
            AddAngles(c1, s1, std::cos(b), std::sin(b), c1, s1);
            EXPECT_NEAR(c1, std::cos(a + b), 1e-14);
            EXPECT_NEAR(s1, std::sin(a + b), 1e-14);
        }
    }
}

void ExpectOrthonormal(const RotationMatrix& a)
{
    const double m[3][3] = {{a.a11, a.a12, a.a13}, {a.a21, a.a22, a.a23}, {a.a31, a.a32, a.a33}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0.0;
            for (int k = 0; k < 3; ++k) dot += m[i][k] * m[j][k];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-14) << "rows " << i << ", " << j;
        }
    // A rotation, not a reflection.
    const double det = a.a11 * (a.a22 * a.a33 - a.a23 * a.a32) - a.a12 * (a.a21 * a.a33 - a.a23 * a.a31) +
                       a.a13 * (a.a21 * a.a32 - a.a22 * a.a31);
    EXPECT_NEAR(det, 1.0, 1e-14);
}

TEST(EclipticPrecessionMatrix, IdentityForEqualEpochs)
{
    for (double t : {-4.0, 0.0, 0.5, 3.0}) {
        const RotationMatrix a = EclipticPrecessionMatrix(t, t);
        const double expected[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        const double got[9] = {a.a11, a.a12, a.a13, a.a21, a.a22, a.a23, a.a31, a.a32, a.a33};
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], expected[k], 1e-15) << "t=" << t << " element " << k;
    }
}

TEST(EclipticPrecessionMatrix, OneCenturyMovesTheEquinoxBy1397Thousandths)
{
    const RotationMatrix a = EclipticPrecessionMatrix(0.0, 1.0);
    ExpectOrthonormal(a);
    double x = 1.0, y = 0.0, z = 0.0;
    ApplyMatrix(a, x, y, z);
    double r, lat, lon;
    CartesianToPolar(x, y, z, r, lat, lon);
    EXPECT_NEAR(lon, 1.397, 0.0005);
    EXPECT_LT(std::fabs(lat), 0.002);  // the two ecliptics are 47" apart
    // Going back undoes it (the polynomials invert to about 1e-11).
    ApplyMatrix(EclipticPrecessionMatrix(1.0, 0.0), x, y, z);
    EXPECT_NEAR(x, 1.0, 1e-10);
    EXPECT_NEAR(y, 0.0, 1e-10);
    EXPECT_NEAR(z, 0.0, 1e-10);
}

TEST(ApplyMatrix, UsesTheOldComponentsForEveryNewOne)
{
    // A quarter turn about z: (1, 2, 3) -> (-2, 1, 3).
    const RotationMatrix quarter = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    double x = 1.0, y = 2.0, z = 3.0;
    ApplyMatrix(quarter, x, y, z);
    EXPECT_EQ(x, -2.0);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(z, 3.0);
}

TEST(EclipticToEquatorial, RotatesByTheObliquityOfTheEpoch)
{
    const double eps = 23.43929111 * kPi / 180.0;
    double x = 0.25, y = 1.0, z = 0.0;
    EclipticToEquatorial(0.0, x, y, z);
    EXPECT_EQ(x, 0.25);
    EXPECT_NEAR(y, std::cos(eps), 1e-14);
    EXPECT_NEAR(z, std::sin(eps), 1e-14);

    // The ecliptic pole goes to (0, -sin eps, cos eps).
    x = 0.0, y = 0.0, z = 1.0;
    EclipticToEquatorial(0.0, x, y, z);
    EXPECT_NEAR(y, -std::sin(eps), 1e-14);
    EXPECT_NEAR(z, std::cos(eps), 1e-14);

    // One century later the obliquity is 46.8138" smaller.
    x = 0.0, y = 1.0, z = 0.0;
    EclipticToEquatorial(1.0, x, y, z);
    EXPECT_NEAR(std::atan2(z, y) * 180.0 / kPi * 3600.0, 23.43929111 * 3600.0 - 46.8138, 0.00005);
}

}  // namespace
