#include "astro/planets.h"

#include <algorithm>
#include <cmath>

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/geocentric.h"
#include "astro/pluto_series.h"
#include "astro/rotation.h"
#include "astro/obliquity.h"
#include "astro/sun_series.h"
#include "astro/julian_date.h"

namespace {

enum Body { kErde, kMerkur, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptun, kBodyCount };

// Linear element c0 + c1 T.
struct Linear {
    double c0, c1;
};

// Mean orbital elements (a in AU, angles in degrees) as linear functions of T.
struct ElementRow {
    double a;
    Linear e, inclination, node, perihelion, meanAnomaly;
};

// One row per body, indexed by Body.
constexpr ElementRow kElements[kBodyCount] = {
    // Erde
    {1.000001018, {0.01670862, -0.000042037}, {0, 0}, {0, 0}, {102.937348, 1.7195269}, {357.5291, 35999.0503}},
    // Merkur
    {0.38709831, {0.205632, 0.000020406}, {7.004986, 0.0018215}, {48.330893, 1.186189},
     {77.456119, 1.5564775}, {174.7948, 149472.5157}},
    // Venus
    {0.72332982, {0.00677188, -0.000047766}, {3.394662, 0.0010037}, {76.67992, 0.901119},
     {131.563707, 1.4022188}, {50.4161, 58517.8108}},
    // Mars
    {1.523679342, {0.09340062, 0.000090483}, {1.849726, -0.000601}, {49.558093, 0.7720923},
     {336.060234, 1.8410331}, {19.373, 19139.8554}},
    // Jupiter
    {5.202603, {0.048495, 0.000163}, {1.3033, -0.0055}, {100.464, 1.021}, {14.3313, 1.6126},
     {20.0202, 3034.69015}},
    // Saturn
    {9.55491, {0.055509, -0.000347}, {2.4889, -0.0037}, {113.666, 0.877}, {93.0568, 1.9638},
     {317.0207, 1221.54725}},
    // Uranus
    {19.218446, {0.046296, -0.000027}, {0.7732, 0.0008}, {74.006, 0.521}, {173.0052, 1.4864},
     {141.0499, 428.37768}},
    // Neptun
    {30.110387, {0.008988, 0.000006}, {1.77, -0.0093}, {131.784, 1.102}, {48.1237, 1.4263},
     {256.225, 218.45704}},
};

// Correction series c0 + sum over k = 1 .. 11 of (s[k] sin k theta + c[k] cos k theta).
struct Correction {
    double c0;
    double s[11];
    double c[11];
};

// Radius corrections in 1e-3 AU, for Jupiter, Saturn, Uranus, Neptune.
constexpr Correction kRadiusCorrections[4] = {
    {0.2, {0, -0.3, 0.2, -1.0, 2.6, -1.1, -0.3, 0.2, 0, 0, 0}, {-0.6, -0.5, 0.6, -1.1, 1.6, -0.4, 0.2, 0, 0.2, 0, 0}},
    {-14.0, {-2.7, -4.0, 3.7, 0.2, -0.7, 0.8, 0, -0.4, 0, 0, -0.2}, {10.6, -14.1, 4.0, 0.5, 0, 0.4, 0, 0, 0, 0, 0}},
    {-13.9, {-11.2, -3.0, 0.2, -1.4, 0.9, 0.8, 0.5, 0.3, 0, 0, 0}, {-11.4, 3.0, 3.0, -2.7, 0, 0, -0.4, -0.5, -0.3, -0.2, 0}},
    {-55.9, {-0.2, 0.4, 0.3, -2.2, 0.8, 0.4, 0.2, 0, 0, 0, 0}, {1.4, 2.9, 1.0, -3.3, 0.8, 0.3, 0.2, 0, 0, 0, 0}},
};

// Longitude corrections in arc minutes, for Jupiter, Saturn, Uranus, Neptune.
constexpr Correction kLongitudeCorrections[4] = {
    {3.0, {5.3, 1.2, -1.0, 0, -1.9, 0.4, 0, 0, -0.2, 0.2, 0}, {-0.3, -1.5, 0, -1.8, 3.0, -1.3, -0.4, 0.2, 0, 0, 0}},
    {-8.4, {-14.0, 6.2, 0.8, -0.2, 0, -0.2, 0, 0, 0, 0, 0}, {-2.5, -1.2, 0.4, 0, -0.3, 0.4, 0.2, 0, 0, 0, 0}},
    {-46.5, {6.7, 1.9, 0.9, -0.6, -0.2, -0.2, -0.2, -0.2, 0, 0, 0}, {-3.1, -0.8, -0.3, 0.4, 0.3, 0.3, 0.3, 0.3, 0.2, 0, 0}},
    {32.4, {-2.4, -0.6, -0.2, -0.4, 0, -0.2, 0, -0.2, 0, 0, 0}, {0.5, 0.3, 0.2, 0.4, 0.2, 0.2, 0, 0, 0, 0, 0}},
};

// The body of a key; unknown keys are Venus.
Body BodyOf(const std::string& name)
{
    static const char* const kNames[kBodyCount] = {"Erde",    "Merkur", "Venus",  "Mars",
                                                   "Jupiter", "Saturn", "Uranus", "Neptun"};
    for (int k = 0; k < kBodyCount; ++k)
        if (name == kNames[k]) return static_cast<Body>(k);
    return kVenus;
}

OrbitalElements ElementsOf(Body body, double t)
{
    const ElementRow& row = kElements[body];
    OrbitalElements el;
    el.a = row.a;
    el.e = row.e.c0 + row.e.c1 * t;
    el.inclination = row.inclination.c0 + row.inclination.c1 * t;
    el.node = row.node.c0 + row.node.c1 * t;
    el.perihelion = row.perihelion.c0 + row.perihelion.c1 * t;
    double m = row.meanAnomaly.c0 + row.meanAnomaly.c1 * t;
    m -= 360.0 * std::trunc(m / 360.0);
    if (m < 0.0) m += 360.0;
    el.meanAnomaly = m;
    return el;
}

void CorrectionsOf(Body body, double jd, double& dr, double& dl)
{
    dr = 0.0;
    dl = 0.0;
    if (body < kJupiter) return;
    const Correction& radius = kRadiusCorrections[body - kJupiter];
    const Correction& longitude = kLongitudeCorrections[body - kJupiter];
    const double theta = (jd - 2438000.5) * kPi / 9600.0;  // radians; one period is 19200 days
    const double c1 = std::cos(theta);
    const double s1 = std::sin(theta);
    double ck = c1, sk = s1;
    dr = radius.c0;
    dl = longitude.c0;
    for (int k = 0; k < 11; ++k) {
        dr += radius.s[k] * sk + radius.c[k] * ck;
        dl += longitude.s[k] * sk + longitude.c[k] * ck;
        AddAngles(ck, sk, c1, s1, ck, sk);
    }
}

// Heliocentric state of one body from its elements: radius vector r (AU) and argument of
// latitude u (degrees).
void OrbitOf(const OrbitalElements& el, double& r, double& u)
{
    const double e = el.e;
    const double bigE = SolveKepler(el.meanAnomaly * kRadiansPerDegree, e);
    r = el.a * (1.0 - e * std::cos(bigE));
    const double k = std::sqrt(std::fabs((1.0 + e) / (1.0 - e)));
    const double v = 2.0 * AtanOfQuotient(k * std::sin(bigE / 2.0), std::cos(bigE / 2.0)) * kDegreesPerRadian;
    u = v + el.perihelion - el.node;
}

}  // namespace

OrbitalElements PlanetElements(const std::string& name, double t) { return ElementsOf(BodyOf(name), t); }

double SolveKepler(double meanAnomalyRadians, double e, int* newValues)
{
    double bigE = 0.0;
    int count = 0;
    while (count < 39) {
        const double next = e * std::sin(bigE) + meanAnomalyRadians;
        ++count;
        const bool done = std::fabs(next - bigE) < 1e-7;
        bigE = next;
        if (done) break;
    }
    if (newValues) *newValues = count;
    return bigE;
}

void OuterPlanetCorrections(const std::string& name, double jd, double& dr, double& dl)
{
    CorrectionsOf(BodyOf(name), jd, dr, dl);
}

double PlanetModelPrecession(double jd)
{
    return 0.01396 * (2451545.0 - jd) / 365.25;
}

void PlanetPosition(const std::string& name, double jd, PlanetEphemeris& record)
{
    const Body body = BodyOf(name);
    const double t = (jd - 2451545.0) / 36525.0;
    const double precession = PlanetModelPrecession(jd);  // degrees, date -> J2000.0

    // The planet.
    const OrbitalElements el = ElementsOf(body, t);
    double r, u;
    OrbitOf(el, r, u);
    const double sinU = std::sin(u * kRadiansPerDegree);
    const double cosU = std::cos(u * kRadiansPerDegree);
    const double sinI = std::sin(el.inclination * kRadiansPerDegree);
    const double cosI = std::cos(el.inclination * kRadiansPerDegree);
    double l = el.node + AtanOfQuotient(sinU * cosI, cosU) * kDegreesPerRadian;
    if (cosU < 0.0) l += 180.0;
    if (l < 0.0) l += 360.0;
    const double b = std::asin(std::clamp(sinU * sinI, -1.0, 1.0)) * kDegreesPerRadian;
    l += precession;

    double dr, dl;
    CorrectionsOf(body, jd, dr, dl);
    l += dl / 60.0;
    r += dr / 1000.0;

    if (l < 0.0)
        l += 360.0;
    else if (l > 360.0)
        l -= 360.0;
    record.helioLongitude = l;
    if (body == kErde) return;

    // The Earth: its radius vector and the Sun's geocentric longitude.
    double rEarth, uEarth;
    OrbitOf(ElementsOf(kErde, t), rEarth, uEarth);
    const double sunLongitude = uEarth + 180.0 + precession;

    // Geocentric ecliptic, then equatorial coordinates.
    const double cosB = std::cos(b * kRadiansPerDegree);
    const double x = r * cosB * std::cos(l * kRadiansPerDegree) + rEarth * std::cos(sunLongitude * kRadiansPerDegree);
    const double y = r * cosB * std::sin(l * kRadiansPerDegree) + rEarth * std::sin(sunLongitude * kRadiansPerDegree);
    const double z = r * std::sin(b * kRadiansPerDegree);
    const double delta = std::sqrt(x * x + y * y + z * z);
    const double eps = (23.4393 - 0.013 * t) * kRadiansPerDegree;
    const double yEq = y * std::cos(eps) - z * std::sin(eps);
    const double zEq = y * std::sin(eps) + z * std::cos(eps);

    double alpha = AtanOfQuotient(yEq, x) * kDegreesPerRadian;
    if (x < 0.0) alpha += 180.0;
    if (alpha < 0.0) alpha += 360.0;
    // Only the zero vector has no direction; a NaN distance (a non-finite instant) stays NaN.
    const double sinDec = delta == 0.0 ? 0.0 : std::clamp(zEq / delta, -1.0, 1.0);
    const double dec = std::asin(sinDec) * kDegreesPerRadian;

    record.raHours = std::trunc(alpha / 15.0);
    record.raMinutes = (alpha / 15.0 - record.raHours) * 60.0;
    record.decDegrees = std::trunc(dec);
    record.decMinutes = (dec - record.decDegrees) * 60.0;
}

namespace {
// Pluto's place at t, Julian centuries from J2000.0 (see PlutoRaDec).
void PlutoRaDecOfCenturies(double t, double& raDegrees, double& decDegrees)
{
    double ls, bs, rs;
    SunSeries(t, ls, bs, rs);
    double lp, bp, rp;
    PlutoSeries(t, lp, bp, rp);
    double x, y, z;
    GeocentricPosition(t, lp, bp, rp, ls, bs, rs, x, y, z);
    ApplyMatrix(EclipticPrecessionMatrix(t, 0.0), x, y, z);
    EclipticToEquatorial(0.0, x, y, z);
    double r;
    CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
}
} // namespace

void PlutoRaDec(int day, int month, int year, double& raDegrees, double& decDegrees)
{
    PlutoRaDecOfCenturies((ModifiedJulianDate(day, month, year, 0.0) - 51544.5) / 36525.0, raDegrees, decDegrees);
}

void PlutoRaDecAt(double jd, double& raDegrees, double& decDegrees)
{
    PlutoRaDecOfCenturies((jd - 2451545.0) / 36525.0, raDegrees, decDegrees);
}
