#include "astro/minor_brightness.h"

#include "astro/angle_constants.h"

#include <cmath>
#include <limits>

double AsteroidMagnitude(double h, double g, double r, double delta, double alphaDegrees)
{
    if (!std::isfinite(h) || !std::isfinite(g) || !std::isfinite(r) || !std::isfinite(delta) ||
        !std::isfinite(alphaDegrees) || !(r > 0.0) || !(delta > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    const double alpha = std::fmin(std::fabs(alphaDegrees), 180.0) * kRadiansPerDegree;
    const double t = std::tan(alpha / 2.0);
    const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
    const double reflected = (1.0 - g) * phi1 + g * phi2;
    if (!(reflected > 0.0)) return std::numeric_limits<double>::infinity();
    return h + 5.0 * std::log10(r * delta) - 2.5 * std::log10(reflected);
}

double CometMagnitude(double m1, double k1, double r, double delta)
{
    if (!std::isfinite(m1) || !std::isfinite(k1) || !std::isfinite(r) || !std::isfinite(delta) || !(r > 0.0) ||
        !(delta > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    return m1 + 5.0 * std::log10(delta) + k1 * std::log10(r);
}

double BrightestOppositionMagnitude(double h, double q)
{
    const double delta = q > 1.05 ? q - 1.0 : 0.05;
    const double r = q > 1.05 ? q : 1.0;
    return h + 5.0 * std::log10(r * delta);
}
