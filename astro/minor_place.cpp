#include "astro/minor_place.h"

#include "astro/angle_constants.h"
#include "astro/exact_places.h"

#include <cmath>

namespace {
constexpr double kLightDaysPerAu = 149597870.7e3 / 299792458.0 / 86400.0;

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The angle between two vectors, degrees (atan2 of the cross and dot products: exact near 0 and 180).
double AngleBetween(const double a[3], const double b[3])
{
    const double cx = a[1] * b[2] - a[2] * b[1];
    const double cy = a[2] * b[0] - a[0] * b[2];
    const double cz = a[0] * b[1] - a[1] * b[0];
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * kDegreesPerRadian;
}
} // namespace

bool MinorBodyAstrometricView(const ConicElements& elements, double jdTt, MinorBodyView& view)
{
    double earth[3];
    EarthHeliocentricPosition(jdTt, earth);
    // One solution of the orbit at the instant, then the body carried back over the light time
    // tau by its velocity and the Sun's pull (x - v tau - mu x tau^2 / (2 r^3)): the term left out,
    // of order tau^3, stays below a millisecond of arc even for a comet at 0.1 AU from the Sun.
    double now[3], velocity[3];
    if (!HeliocentricEquatorialState(elements, jdTt, now, velocity)) return false;
    const double rNow = Length(now);
    const double pull = kGaussianGravitationalConstant * kGaussianGravitationalConstant / (rNow * rNow * rNow);
    double body[3], geocentric[3];
    double lightTime = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            body[k] = now[k] - velocity[k] * lightTime - 0.5 * pull * now[k] * lightTime * lightTime;
            geocentric[k] = body[k] - earth[k];
        }
        lightTime = Length(geocentric) * kLightDaysPerAu;
    }
    const double delta = Length(geocentric);
    const double r = Length(body);
    if (!(delta > 0.0) || !(r > 0.0) || !std::isfinite(delta) || !std::isfinite(r)) return false;
    double ra = std::atan2(geocentric[1], geocentric[0]) * kDegreesPerRadian;
    if (ra < 0.0) ra += 360.0;
    if (ra >= 360.0) ra -= 360.0;
    view.raDegrees = ra;
    view.decDegrees = std::asin(std::fmax(-1.0, std::fmin(1.0, geocentric[2] / delta))) * kDegreesPerRadian;
    view.earthDistanceAu = delta;
    view.sunDistanceAu = r;
    const double towardsEarth[3] = {-geocentric[0], -geocentric[1], -geocentric[2]};
    const double towardsSun[3] = {-body[0], -body[1], -body[2]};
    const double sunFromEarth[3] = {-earth[0], -earth[1], -earth[2]};
    view.phaseAngleDegrees = AngleBetween(towardsSun, towardsEarth);
    view.elongationDegrees = AngleBetween(sunFromEarth, geocentric);
    for (int k = 0; k < 3; ++k) view.sunDirection[k] = body[k] / r;
    return true;
}
