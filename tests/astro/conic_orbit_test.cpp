// Two-body motion on every kind of conic, against worked examples of J. Meeus, Astronomical
// Algorithms (2nd ed., Willmann-Bell 1998), and against the laws every orbit keeps (energy,
// angular momentum, the period, the classical equations of Kepler in their own variables).
#include "astro/conic_orbit.h"
#include "astro/minor_brightness.h"
#include "astro/minor_place.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr double kK = 0.01720209895;
constexpr double kMu = kK * kK;

double TrueAnomalyDegrees(double x, double y)
{
    double v = std::atan2(y, x) / kRad;
    return v < 0.0 ? v + 360.0 : v;
}

// Meeus, chapter 35 ("Near-parabolic motion"), the table of test cases on p. 247 (with its
// example 35.a as the first row; the fourth is a hyperbola). Their true anomalies are given to
// 1e-5 degrees and their distances to 1e-6 AU.
TEST(PlaneStateAt, MeetsMeeusNearParabolicTable)
{
    struct Case {
        double q, e, days, trueAnomaly, radius;
    };
    const Case cases[] = {
        {0.921326, 1.0, 138.4783, 102.74426, 2.364192},
        {0.1, 0.987, 254.9, 164.50029, 4.063777},
        {0.123456, 0.99997, -30.47, 221.91190, 0.965053},
        {3.363943, 1.05731, 1237.1, 109.40598, 10.668551},
        {0.5871018, 0.9672746, 20.0, 52.85331, 0.729116},
        {0.5871018, 0.9672746, 0.0, 0.0, 0.5871018},
    };
    for (const Case& c : cases) {
        double x, y, vx, vy;
        ASSERT_TRUE(PlaneStateAt(c.q, c.e, c.days, x, y, vx, vy));
        double v = TrueAnomalyDegrees(x, y);
        if (v > 359.99999) v -= 360.0;
        EXPECT_NEAR(v, c.trueAnomaly, 1e-5) << "q=" << c.q << " e=" << c.e << " t=" << c.days;
        EXPECT_NEAR(std::hypot(x, y), c.radius, 1e-6) << "q=" << c.q << " e=" << c.e << " t=" << c.days;
    }
}

// Meeus example 34.a (parabolic motion): q = 1.487469 AU, perihelion 1998 April 14.4358 TD,
// the instant 1998 August 5.0 TD: v = 66.78862 deg, r = 2.133911 AU.
TEST(PlaneStateAt, MeetsMeeusParabolicExample)
{
    const double days = 2451030.5 - 2450917.9358;
    double x, y, vx, vy;
    ASSERT_TRUE(PlaneStateAt(1.487469, 1.0, days, x, y, vx, vy));
    EXPECT_NEAR(TrueAnomalyDegrees(x, y), 66.78862, 1e-5);
    EXPECT_NEAR(std::hypot(x, y), 2.133911, 1e-6);
}

// Kepler's equation on the ellipse, Meeus chapter 30: example 30.a/30.b (e = 0.1, M = 5 deg:
// E = 5.554589254 deg) and the hard case of p. 205 (e = 0.99, M = 0.2 rad: E = 1.066997365282
// rad). The eccentric anomaly is read off the plane position: x = a (cos E - e),
// y = a sqrt(1 - e^2) sin E, with a = 1 AU and the time M / n.
TEST(PlaneStateAt, MeetsMeeusKeplerEquationExamples)
{
    struct Case {
        double e, meanAnomalyRadians, eccentricAnomalyRadians, tolerance;
    };
    const Case cases[] = {
        {0.1, 5.0 * kRad, 5.554589254 * kRad, 1e-9 * kRad},
        {0.99, 0.2, 1.066997365282, 1e-11},
    };
    for (const Case& c : cases) {
        double x, y, vx, vy;
        ASSERT_TRUE(PlaneStateAt(1.0 - c.e, c.e, c.meanAnomalyRadians / kK, x, y, vx, vy));
        const double eccentricAnomaly = std::atan2(y / std::sqrt(1.0 - c.e * c.e), x + c.e);
        EXPECT_NEAR(eccentricAnomaly, c.eccentricAnomalyRadians, c.tolerance) << "e=" << c.e;
    }
}

// The laws every orbit keeps, at e = 0, 0.5, 0.99, 1, 1.01 and 3, from long before to long
// after perihelion: the distance r = q + mu e s^2 c2 agrees with the position; the energy
// v^2/2 - mu/r is -mu (1 - e) / (2q) (vis-viva); the angular momentum x vy - y vx is
// sqrt(mu q (1 + e)); the velocity is the derivative of the position (a central difference);
// the motion is symmetric about perihelion.
TEST(PlaneStateAt, KeepsEnergyAngularMomentumAndSymmetryOnEveryConic)
{
    for (double e : {0.0, 0.5, 0.99, 1.0, 1.01, 3.0}) {
        for (double q : {0.3, 1.0, 5.0}) {
            const double energy = -kMu * (1.0 - e) / (2.0 * q);
            const double momentum = std::sqrt(kMu * q * (1.0 + e));
            for (double days : {-20000.0, -365.25, -40.0, -1.0, 1e-6, 0.5, 17.0, 400.0, 3000.0, 90000.0}) {
                double x, y, vx, vy;
                ASSERT_TRUE(PlaneStateAt(q, e, days, x, y, vx, vy)) << e << " " << q << " " << days;
                const double r = std::hypot(x, y);
                const double v2 = vx * vx + vy * vy;
                const double scale = kMu / r + v2 / 2.0;
                EXPECT_NEAR(v2 / 2.0 - kMu / r, energy, 1e-12 * scale) << "e=" << e << " q=" << q << " t=" << days;
                EXPECT_NEAR(x * vy - y * vx, momentum, 1e-12 * momentum) << "e=" << e << " q=" << q << " t=" << days;
                const double h = 1e-3;
                double x1, y1, x2, y2, a, b;
                PlaneStateAt(q, e, days + h, x1, y1, a, b);
                PlaneStateAt(q, e, days - h, x2, y2, a, b);
                const double speed = std::sqrt(v2);
                EXPECT_NEAR((x1 - x2) / (2.0 * h), vx, 1e-6 * speed) << "e=" << e << " t=" << days;
                EXPECT_NEAR((y1 - y2) / (2.0 * h), vy, 1e-6 * speed) << "e=" << e << " t=" << days;
                double xm, ym, vxm, vym;
                PlaneStateAt(q, e, -days, xm, ym, vxm, vym);
                EXPECT_NEAR(xm, x, 1e-12 * r);
                EXPECT_NEAR(ym, -y, 1e-12 * r);
            }
        }
    }
}

// The ellipse returns after its period 2 pi a^1.5 / k; the circle (e = 0) moves uniformly.
TEST(PlaneStateAt, EllipseReturnsAfterItsPeriodAndCircleMovesUniformly)
{
    for (double e : {0.0, 0.5, 0.99}) {
        const double q = 0.7;
        const double a = q / (1.0 - e);
        const double period = 2.0 * 3.14159265358979323846 * a * std::sqrt(a) / kK;
        for (double days : {3.0, 0.3 * period, 0.77 * period}) {
            double x0, y0, x1, y1, vx, vy;
            PlaneStateAt(q, e, days, x0, y0, vx, vy);
            PlaneStateAt(q, e, days + 7.0 * period, x1, y1, vx, vy);
            EXPECT_NEAR(x1, x0, 1e-9 * a) << "e=" << e;
            EXPECT_NEAR(y1, y0, 1e-9 * a) << "e=" << e;
        }
    }
    double x, y, vx, vy;
    const double n = kK;  // a = 1: one radian every 1 / k days
    PlaneStateAt(1.0, 0.0, 1.234 / n, x, y, vx, vy);
    EXPECT_NEAR(std::atan2(y, x), 1.234, 1e-13);
    EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-15);
}

// The hyperbola against its classical equation: with H the hyperbolic anomaly,
// n (t - T) = e sinh H - H, r = a (e cosh H - 1), tan(v/2) = sqrt((e+1)/(e-1)) tanh(H/2),
// a = q / (e - 1), n = k / a^1.5. Times are made from chosen H, so no equation is solved here.
TEST(PlaneStateAt, HyperbolaMeetsItsClassicalEquation)
{
    for (double e : {1.01, 3.0}) {
        const double q = 1.3;
        const double a = q / (e - 1.0);
        const double n = kK / (a * std::sqrt(a));
        for (double anomaly : {-6.0, -0.5, 0.01, 1.0, 4.0, 12.0}) {
            const double days = (e * std::sinh(anomaly) - anomaly) / n;
            double x, y, vx, vy;
            ASSERT_TRUE(PlaneStateAt(q, e, days, x, y, vx, vy));
            const double r = a * (e * std::cosh(anomaly) - 1.0);
            const double v = 2.0 * std::atan(std::sqrt((e + 1.0) / (e - 1.0)) * std::tanh(anomaly / 2.0));
            EXPECT_NEAR(std::hypot(x, y), r, 1e-11 * r) << "e=" << e << " H=" << anomaly;
            EXPECT_NEAR(std::atan2(y, x), v, 1e-11) << "e=" << e << " H=" << anomaly;
        }
    }
}

TEST(PlaneStateAt, RefusesElementsOutOfRange)
{
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        double q, e, days;
    };
    const Case cases[] = {{0.0, 0.5, 1.0}, {-1.0, 0.5, 1.0}, {1.0, -0.1, 1.0}, {nan, 0.5, 1.0},
                          {1.0, nan, 1.0}, {1.0, 0.5, nan}, {inf, 0.5, 1.0},   {1.0, 0.5, inf}};
    for (const Case& c : cases) {
        double x = 0, y = 0, vx = 0, vy = 0;
        EXPECT_FALSE(PlaneStateAt(c.q, c.e, c.days, x, y, vx, vy)) << c.q << " " << c.e << " " << c.days;
        EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(vx) && std::isnan(vy));
    }
}

// Meeus example 33.a: periodic comet Encke on 1990 October 6.0 TD from elements on the mean
// ecliptic and equinox of J2000.0 (a = 2.2091404 AU, e = 0.8502196, i = 11.94524,
// Omega = 334.75006, omega = 186.23352, T = 1990 October 28.54502 TD). The book's place, light
// time applied and no aberration, on J2000.0: alpha = 158.558965 deg (10h 34m 14.2s),
// delta = +19.158496 deg, Delta = 0.8243 AU. The book's Sun (VSOP87) and ERFA's Earth agree to
// a few hundredths of a second of arc; without the light time alpha would move by 20".
TEST(MinorBodyAstrometricView, MeetsMeeusEnckeExample)
{
    ConicElements encke;
    encke.perihelionDistanceAu = 2.2091404 * (1.0 - 0.8502196);
    encke.eccentricity = 0.8502196;
    encke.inclinationDegrees = 11.94524;
    encke.ascendingNodeDegrees = 334.75006;
    encke.perihelionArgumentDegrees = 186.23352;
    encke.perihelionJd = 2448193.04502;
    MinorBodyView view;
    ASSERT_TRUE(MinorBodyAstrometricView(encke, 2448170.5, view));
    EXPECT_NEAR((view.raDegrees - 158.558965) * std::cos(19.158496 * kRad) * 3600.0, 0.0, 0.3);
    EXPECT_NEAR((view.decDegrees - 19.158496) * 3600.0, 0.0, 0.3);
    EXPECT_NEAR(view.earthDistanceAu, 0.8243, 1e-4);
    // Phase angle and elongation close the triangle Sun - Earth - body with the distances.
    const double earthSun = std::sqrt(view.sunDistanceAu * view.sunDistanceAu +
                                      view.earthDistanceAu * view.earthDistanceAu -
                                      2.0 * view.sunDistanceAu * view.earthDistanceAu *
                                          std::cos(view.phaseAngleDegrees * kRad));
    const double r2 = earthSun * earthSun + view.earthDistanceAu * view.earthDistanceAu -
                      2.0 * earthSun * view.earthDistanceAu * std::cos(view.elongationDegrees * kRad);
    EXPECT_NEAR(std::sqrt(r2), view.sunDistanceAu, 1e-4);
}

// Elements with a mean anomaly: the perihelion is the nearest one to the epoch.
TEST(ConicFromMeanAnomaly, PutsThePerihelionNearestTheEpoch)
{
    // a = 1 AU: n = k rad/day.
    const ConicElements after = ConicFromMeanAnomaly(1.0, 0.1, 0, 0, 0, 90.0, 2460000.5);
    EXPECT_NEAR(after.perihelionJd, 2460000.5 - 90.0 * kRad / kK, 1e-9);
    const ConicElements before = ConicFromMeanAnomaly(1.0, 0.1, 0, 0, 0, 350.0, 2460000.5);
    EXPECT_NEAR(before.perihelionJd, 2460000.5 + 10.0 * kRad / kK, 1e-9);
    EXPECT_NEAR(after.perihelionDistanceAu, 0.9, 1e-15);
}

// The IAU (H, G) system: at 1 AU from the Sun and the Earth at zero phase the magnitude is H;
// each doubling of r Delta adds 5 log10 2; the phase darkens, less for a larger G (Bowell et al.
// 1989: G = 0.15 the mean, darker bodies near 0, bright ones towards 0.5). At a phase angle of
// 20 degrees with G = 0.15 the phase functions are Phi1 = 0.32762, Phi2 = 0.79845 (tan 10 deg =
// 0.17633; exp(-3.33 * 0.33510) and exp(-1.87 * 0.12037)), a reduced magnitude of H + 0.99963.
TEST(AsteroidMagnitude, FollowsTheTwoParameterSystem)
{
    EXPECT_NEAR(AsteroidMagnitude(3.33, 0.12, 1.0, 1.0, 0.0), 3.33, 1e-12);
    EXPECT_NEAR(AsteroidMagnitude(3.33, 0.12, 2.0, 2.0, 0.0), 3.33 + 10.0 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(AsteroidMagnitude(5.0, 0.15, 1.0, 1.0, 20.0), 5.99963, 1e-5);
    EXPECT_GT(AsteroidMagnitude(5.0, 0.05, 1.0, 1.0, 20.0), AsteroidMagnitude(5.0, 0.4, 1.0, 1.0, 20.0));
    EXPECT_TRUE(std::isinf(AsteroidMagnitude(5.0, 0.15, 1.0, 1.0, 180.0)));
    EXPECT_TRUE(std::isnan(AsteroidMagnitude(5.0, 0.15, 0.0, 1.0, 10.0)));
    EXPECT_TRUE(std::isnan(AsteroidMagnitude(std::nan(""), 0.15, 1.0, 1.0, 10.0)));
}

TEST(CometMagnitude, FollowsTheTotalMagnitudeLaw)
{
    // m = M1 + 5 log Delta + K1 log r: at r = Delta = 1 it is M1; K1 = 10 is the "inverse fourth
    // power" law (brightness as r^-4).
    EXPECT_NEAR(CometMagnitude(5.5, 10.0, 1.0, 1.0), 5.5, 1e-12);
    EXPECT_NEAR(CometMagnitude(5.5, 10.0, 2.0, 0.5), 5.5 + 10.0 * std::log10(2.0) - 5.0 * std::log10(2.0), 1e-12);
    EXPECT_TRUE(std::isnan(CometMagnitude(5.5, 10.0, -1.0, 1.0)));
}

TEST(BrightestOppositionMagnitude, TakesThePerihelicOpposition)
{
    // Ceres (H 3.33, q 2.549): r = 2.549, Delta = 1.549 -> 6.3; Earth crossers pass every limit.
    EXPECT_NEAR(BrightestOppositionMagnitude(3.33, 2.549), 3.33 + 5.0 * std::log10(2.549 * 1.549), 1e-12);
    EXPECT_LT(BrightestOppositionMagnitude(18.0, 0.9), 12.0);
}

} // namespace

namespace {
TEST(MinorBodyAstrometricView, LeavesTheViewAloneForUnusableElements)
{
    ConicElements broken;
    broken.perihelionDistanceAu = -1.0;
    MinorBodyView view;
    view.raDegrees = 12.0;
    EXPECT_FALSE(MinorBodyAstrometricView(broken, 2460000.5, view));
    EXPECT_FALSE(MinorBodyAstrometricView(ConicElements{}, std::nan(""), view));
    EXPECT_EQ(view.raDegrees, 12.0);
}
} // namespace
