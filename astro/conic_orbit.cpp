#include "astro/conic_orbit.h"

#include "astro/angle_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kMu = kGaussianGravitationalConstant * kGaussianGravitationalConstant;
constexpr double kObliquityJ2000Radians = 84381.448 / kArcsecondsPerDegree * kRadiansPerDegree;

// The Stumpff functions c1, c2, c3 of x. Near 0 their series (a cancellation of 1 - cos z would
// lose digits there), else the closed forms, trigonometric for x > 0, hyperbolic for x < 0.
void Stumpff(double x, double& c1, double& c2, double& c3)
{
    if (std::fabs(x) < 0.5) {
        // c2 = sum (-x)^k / (2k+2)!, c3 = sum (-x)^k / (2k+3)!; 14 terms leave < 1e-30.
        double term2 = 0.5, term3 = 1.0 / 6.0;
        c2 = 0.0;
        c3 = 0.0;
        for (int k = 0; k < 14; ++k) {
            c2 += term2;
            c3 += term3;
            term2 *= -x / ((2.0 * k + 3.0) * (2.0 * k + 4.0));
            term3 *= -x / ((2.0 * k + 4.0) * (2.0 * k + 5.0));
        }
    } else if (x > 0.0) {
        const double z = std::sqrt(x);
        c2 = (1.0 - std::cos(z)) / x;
        c3 = (z - std::sin(z)) / (x * z);
    } else {
        const double z = std::sqrt(-x);
        c2 = (std::cosh(z) - 1.0) / -x;
        c3 = (std::sinh(z) - z) / (-x * z);
    }
    c1 = 1.0 - x * c3;
}

void SetNan(double& x, double& y, double& vx, double& vy)
{
    x = y = vx = vy = std::numeric_limits<double>::quiet_NaN();
}
} // namespace

ConicElements ConicFromMeanAnomaly(double semiMajorAxisAu, double eccentricity, double inclinationDegrees,
                                   double ascendingNodeDegrees, double perihelionArgumentDegrees,
                                   double meanAnomalyDegrees, double epochJd)
{
    ConicElements elements;
    elements.perihelionDistanceAu = semiMajorAxisAu * (1.0 - eccentricity);
    elements.eccentricity = eccentricity;
    elements.inclinationDegrees = inclinationDegrees;
    elements.ascendingNodeDegrees = ascendingNodeDegrees;
    elements.perihelionArgumentDegrees = perihelionArgumentDegrees;
    const double meanMotionDegreesPerDay =
        kGaussianGravitationalConstant / (semiMajorAxisAu * std::sqrt(semiMajorAxisAu)) * kDegreesPerRadian;
    double m = std::fmod(meanAnomalyDegrees, 360.0);
    if (m > 180.0) m -= 360.0;
    if (m < -180.0) m += 360.0;
    elements.perihelionJd = epochJd - m / meanMotionDegreesPerDay;
    return elements;
}

bool PlaneStateAt(double q, double e, double dt, double& x, double& y, double& vx, double& vy)
{
    if (!(q > 0.0) || !(e >= 0.0) || !std::isfinite(q) || !std::isfinite(e) || !std::isfinite(dt)) {
        SetNan(x, y, vx, vy);
        return false;
    }
    const double beta = kMu * (1.0 - e) / q;  // mu / a
    const double mue = kMu * e;
    // The ellipse repeats: take the time into the half period either side of perihelion, where
    // the universal anomaly stays within |s| <= pi / sqrt(beta).
    double sMax = std::numeric_limits<double>::infinity();
    if (beta > 0.0) {
        const double period = kTwoPi * kMu / (beta * std::sqrt(beta));  // 2 pi a^1.5 / k
        dt = std::remainder(dt, period);
        sMax = kPi / std::sqrt(beta);
    }
    // A start above the root: the time equation grows with |s| faster than each of its terms
    // alone, so each term's inverse bounds the root (q s; mu e s^3 c3 with c3 >= 1/12 on the
    // ellipse's half turn and >= 1/6 elsewhere; sinh z - z >= sinh z / 2 for z >= 2.2 on the
    // hyperbola). From above, Newton's steps on the convex time equation fall monotonically to
    // the root, for every eccentricity.
    const double t = std::fabs(dt);
    double s = t / q;
    if (mue > 0.0) s = std::min(s, std::cbrt((beta > 0.0 ? 12.0 : 6.0) * t / mue));
    if (beta < 0.0 && mue > 0.0) {
        const double root = std::sqrt(-beta);
        const double a = t * (-beta) * root / mue;
        s = std::min(s, std::max(2.2, std::asinh(2.0 * a)) / root);
    }
    s = std::min(s, sMax);
    double c1 = 1.0, c2 = 0.5, c3 = 1.0 / 6.0;
    for (int i = 0; i < 200; ++i) {
        Stumpff(beta * s * s, c1, c2, c3);
        const double f = q * s + mue * s * s * s * c3 - t;
        const double r = q + mue * s * s * c2;
        const double step = f / r;
        const double next = s - step;
        if (!(next < s) || next < 0.0) {  // no further fall: the root to the last bit
            if (next < 0.0) s = 0.0;
            break;
        }
        s = next;
        if (step <= 1e-16 * s) break;
    }
    if (dt < 0.0) s = -s;
    Stumpff(beta * s * s, c1, c2, c3);
    const double h = std::sqrt(kMu * q * (1.0 + e));  // the angular momentum
    const double r = q + mue * s * s * c2;
    x = q - kMu * s * s * c2;
    y = h * s * c1;
    vx = -kMu * s * c1 / r;
    vy = h / q * (1.0 - kMu * s * s * c2 / r);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(vx) || !std::isfinite(vy)) {
        SetNan(x, y, vx, vy);
        return false;
    }
    return true;
}

bool HeliocentricEclipticState(const ConicElements& el, double jdTt, double position[3], double velocity[3])
{
    double x, y, vx, vy;
    const bool ok = PlaneStateAt(el.perihelionDistanceAu, el.eccentricity, jdTt - el.perihelionJd, x, y, vx, vy);
    const double ci = std::cos(el.inclinationDegrees * kRadiansPerDegree);
    const double si = std::sin(el.inclinationDegrees * kRadiansPerDegree);
    const double cn = std::cos(el.ascendingNodeDegrees * kRadiansPerDegree);
    const double sn = std::sin(el.ascendingNodeDegrees * kRadiansPerDegree);
    const double cw = std::cos(el.perihelionArgumentDegrees * kRadiansPerDegree);
    const double sw = std::sin(el.perihelionArgumentDegrees * kRadiansPerDegree);
    // The unit vectors towards the perihelion (p) and 90 degrees on in the motion (w).
    const double p[3] = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
    const double w[3] = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
    for (int k = 0; k < 3; ++k) {
        position[k] = x * p[k] + y * w[k];
        velocity[k] = vx * p[k] + vy * w[k];
    }
    return ok && std::isfinite(position[0] + position[1] + position[2]);
}

bool HeliocentricEquatorialState(const ConicElements& elements, double jdTt, double position[3],
                                 double velocity[3])
{
    const bool ok = HeliocentricEclipticState(elements, jdTt, position, velocity);
    const double c = std::cos(kObliquityJ2000Radians), s = std::sin(kObliquityJ2000Radians);
    for (double* v : {position, velocity}) {
        const double y = c * v[1] - s * v[2];
        const double z = s * v[1] + c * v[2];
        v[1] = y;
        v[2] = z;
    }
    return ok;
}
