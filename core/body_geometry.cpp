#include "core/body_geometry.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/ceres.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/pluto_series.h"
#include "astro/sun_series.h"
#include "core/body_place.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kMoonMeanDistanceKm = 384400.0;

struct Vector {
    double x = 0.0, y = 0.0, z = 0.0;
};
Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Vector& a) { return std::sqrt(Dot(a, a)); }

Vector FromPolar(double r, double latitude, double longitude)
{
    Vector v;
    PolarToCartesian(r, latitude, longitude, v.x, v.y, v.z);
    return v;
}

// The angle between two vectors, degrees, 0 .. 180.
double AngleBetween(const Vector& a, const Vector& b)
{
    const double cross = Length({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
    return Atan2Deg(cross, Dot(a, b));
}

// The heliocentric ecliptic vector (AU, ecliptic and equinox of date) of a body of the planet
// model at t: its mean elements, Kepler's equation, and for Jupiter .. Neptune the model's
// corrections in radius and longitude, as PlanetPosition takes them.
Vector PlanetHeliocentric(Body body, double jd)
{
    const std::string name = BodyName(body);
    const double t = (jd - kJ2000) / 36525.0;
    const OrbitalElements el = PlanetElements(name, t);
    const double bigE = SolveKepler(el.meanAnomaly * kRadiansPerDegree, el.e);
    double r = el.a * (1.0 - el.e * std::cos(bigE));
    const double v = Atan2Deg(std::sqrt(1.0 - el.e * el.e) * std::sin(bigE), std::cos(bigE) - el.e);
    const double u = v + el.perihelion - el.node;
    double l = el.node + Atan2Deg(SinDeg(u) * CosDeg(el.inclination), CosDeg(u));
    const double b = std::asin(std::clamp(SinDeg(u) * SinDeg(el.inclination), -1.0, 1.0)) * kDegreesPerRadian;
    double dr = 0.0, dl = 0.0;
    OuterPlanetCorrections(name, jd, dr, dl);
    l += dl / 60.0;
    r += dr / 1000.0;
    return FromPolar(r, b, l);
}

// The distance terms of the lunar theory: multiples of D, M, M', F and the coefficient
// of cos(argument) in 0.001 km (Meeus, 2nd ed., table 47.A, the largest rows).
struct DistanceTerm {
    int d, m, mPrime, f;
    double coefficient;
};
constexpr std::array<DistanceTerm, 30> kDistanceTerms = {{
    {0, 0, 1, 0, -20905355}, {2, 0, -1, 0, -3699111}, {2, 0, 0, 0, -2955968}, {0, 0, 2, 0, -569925},
    {0, 1, 0, 0, 48888},     {0, 0, 0, 2, -3149},     {2, 0, -2, 0, 246158},  {2, -1, -1, 0, -152138},
    {2, 0, 1, 0, -170733},   {2, -1, 0, 0, -204586},  {0, 1, -1, 0, -129620}, {1, 0, 0, 0, 108743},
    {0, 1, 1, 0, 104755},    {2, 0, 0, -2, 10321},    {0, 0, 1, -2, 79661},   {4, 0, -1, 0, -34782},
    {0, 0, 3, 0, -23210},    {4, 0, -2, 0, -21636},   {2, 1, -1, 0, 24208},   {2, 1, 0, 0, 30824},
    {1, 0, -1, 0, -8379},    {1, 1, 0, 0, -16675},    {2, -1, 1, 0, -12831},  {2, 0, 2, 0, -10445},
    {4, 0, 0, 0, -11650},    {2, 0, -3, 0, 14403},    {0, 1, -2, 0, -7003},   {2, -1, -2, 0, 10056},
    {1, 0, 1, 0, 6322},      {2, -2, 0, 0, -9884},
}};

// Saturn's ring plane: its pole in ecliptic coordinates of date (Meeus, 2nd ed., ch. 45:
// inclination 28.075216 - 0.012998 T + 0.000004 T^2, node 169.508470 + 1.394681 T + 0.000412 T^2).
Vector SaturnRingPole(double jd)
{
    const double t = (jd - kJ2000) / 36525.0;
    const double i = 28.075216 - 0.012998 * t + 0.000004 * t * t;
    const double node = 169.508470 + 1.394681 * t + 0.000412 * t * t;
    return {SinDeg(i) * SinDeg(node), -SinDeg(i) * CosDeg(node), CosDeg(i)};
}

// The Earth's latitude over Saturn's ring plane and the difference of the Sun's and the Earth's
// longitudes in it, seen from Saturn (degrees).
void RingAngles(double jd, const Vector& saturnFromSun, const Vector& saturnFromEarth, double& tilt,
                      double& longitudeDifference)
{
    const Vector pole = SaturnRingPole(jd);
    const Vector toEarth = Vector{} - saturnFromEarth;
    const Vector toSun = Vector{} - saturnFromSun;
    tilt = 90.0 - AngleBetween(pole, toEarth);
    const auto inPlane = [&pole](const Vector& v) {
        const double along = Dot(pole, v);
        return Vector{v.x - along * pole.x, v.y - along * pole.y, v.z - along * pole.z};
    };
    longitudeDifference = AngleBetween(inPlane(toEarth), inPlane(toSun));
}

// Semi-diameters at 1 AU, arc seconds: the Sun and the planets from Meeus, 2nd ed., ch. 55
// (Jupiter and Saturn equatorial); Pluto (1188.3 km, New Horizons) and Ceres (469.7 km, Dawn)
// from their mean radii.
double SemiDiameterAt1Au(Body body)
{
    const double arcsecPerKmAt1Au = kDegreesPerRadian * kArcsecondsPerDegree / kKilometresPerAu;
    switch (body) {
    case Body::Sun: return 959.63;
    case Body::Mercury: return 3.36;
    case Body::Venus: return 8.41;
    case Body::Mars: return 4.68;
    case Body::Jupiter: return 98.44;
    case Body::Saturn: return 82.73;
    case Body::Uranus: return 35.02;
    case Body::Neptune: return 33.50;
    case Body::Pluto: return 1188.3 * arcsecPerKmAt1Au;
    case Body::Ceres: return 469.7 * arcsecPerKmAt1Au;
    default: return 0.0;
    }
}

// Ceres's visual magnitude in the H, G system of the IAU (E. Bowell et al., in Asteroids II,
// 1989): H 3.34, G 0.12 (the Minor Planet Center's values).
double CeresMagnitude(double r, double delta, double phaseAngle)
{
    constexpr double h = 3.34, g = 0.12;
    const double tanHalf = std::tan(0.5 * phaseAngle * kRadiansPerDegree);
    const double phi1 = std::exp(-3.33 * std::pow(tanHalf, 0.63));
    const double phi2 = std::exp(-1.87 * std::pow(tanHalf, 1.22));
    return h + 5.0 * std::log10(r * delta) - 2.5 * std::log10((1.0 - g) * phi1 + g * phi2);
}

// The Moon's visual magnitude at phase angle i (degrees), -12.73 + 0.026 |i| + 4e-9 i^4 at
// its mean distance (C. W. Allen, Astrophysical Quantities, 3rd edition 1973, the Moon), and
// + 5 log10 of its distance over the mean one.
double MoonMagnitude(double distanceKm, double phaseAngle)
{
    const double i = std::fabs(phaseAngle);
    return -12.73 + 0.026 * i + 4e-9 * i * i * i * i + 5.0 * std::log10(distanceKm / kMoonMeanDistanceKm);
}

// The elongation of a body from the Sun, both as the chart draws them (degrees).
double ElongationOnChart(const ChartState& state, Body body, double jdUt)
{
    double raHours = 0.0, dec = 0.0, sunRa = 0.0, sunDec = 0.0;
    BodyOnChart(state, body, jdUt, raHours, dec);
    SunOnChart(state, jdUt, sunRa, sunDec);
    return AngleBetween(FromPolar(1.0, dec, raHours * kDegreesPerHour), FromPolar(1.0, sunDec, sunRa));
}
} // namespace

double MoonDistanceKm(double jd)
{
    const double t = (jd - kJ2000) / 36525.0;
    const MoonArguments a = MoonFundamentalArguments(t);
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t * t;
    double sum = 0.0;
    for (const DistanceTerm& term : kDistanceTerms) {
        const double argument = term.d * a.elongation + term.m * a.sunAnomaly + term.mPrime * a.moonAnomaly
            + term.f * a.argumentOfLatitude;
        const double eccentricity = term.m == 0 ? 1.0 : (std::abs(term.m) == 1 ? e : e * e);
        sum += term.coefficient * eccentricity * CosDeg(argument);
    }
    return 385000.56 + sum / 1000.0;
}

void SaturnRingAngles(double jd, double& tiltDegrees, double& longitudeDifferenceDegrees)
{
    const Vector saturn = PlanetHeliocentric(Body::Saturn, jd);
    RingAngles(jd, saturn, saturn - PlanetHeliocentric(Body::Earth, jd), tiltDegrees, longitudeDifferenceDegrees);
}

double IlluminatedFraction(double phaseAngleDegrees) { return 0.5 * (1.0 + CosDeg(phaseAngleDegrees)); }

double PhaseAngle(double r, double delta, double bigR)
{
    const double c = (r * r + delta * delta - bigR * bigR) / (2.0 * r * delta);
    return std::acos(std::clamp(c, -1.0, 1.0)) * kDegreesPerRadian;
}

std::optional<double> PlanetMagnitude(Body body, double r, double delta, double i, double ringTilt,
                                      double ringLongitudeDifference)
{
    const double distance = 5.0 * std::log10(r * delta);
    switch (body) {
    case Body::Mercury: return -0.42 + distance + 0.0380 * i - 0.000273 * i * i + 0.000002 * i * i * i;
    case Body::Venus: return -4.40 + distance + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    case Body::Mars: return -1.52 + distance + 0.016 * i;
    case Body::Jupiter: return -9.40 + distance + 0.005 * i;
    case Body::Saturn: {
        const double sinB = SinDeg(std::fabs(ringTilt));
        return -8.88 + distance + 0.044 * std::fabs(ringLongitudeDifference) - 2.60 * sinB + 1.25 * sinB * sinB;
    }
    case Body::Uranus: return -7.19 + distance;
    case Body::Neptune: return -6.87 + distance;
    case Body::Pluto: return -1.00 + distance;
    default: return std::nullopt;
    }
}

BodyGeometry BodyGeometryAt(const ChartState& state, Body body, double jdUt)
{
    BodyGeometry g;
    const double t = (jdUt - kJ2000) / 36525.0;
    const Vector earth = PlanetHeliocentric(Body::Earth, jdUt);
    g.sunEarthAu = Length(earth);
    if (body == Body::Sun) {
        g.earthDistanceAu = g.sunEarthAu;
        g.diameterArcsec = 2.0 * SemiDiameterAt1Au(body) / g.earthDistanceAu;
        g.magnitude = -26.74 + 5.0 * std::log10(g.earthDistanceAu); // V at 1 AU (Allen, 3rd ed.)
        return g;
    }
    g.elongation = ElongationOnChart(state, body, jdUt);
    if (body == Body::Moon) {
        const double km = MoonDistanceKm(jdUt);
        g.earthDistanceAu = km / kKilometresPerAu;
        g.sunDistanceAu = g.sunEarthAu;
        // Meeus, 2nd ed., eq. 48.3: tan i = R sin psi / (Delta - R cos psi).
        g.phaseAngle = Atan2Deg(g.sunEarthAu * SinDeg(g.elongation),
                                g.earthDistanceAu - g.sunEarthAu * CosDeg(g.elongation));
        g.illuminated = IlluminatedFraction(g.phaseAngle);
        g.diameterArcsec = 2.0 * std::asin(1737.4 / km) * kDegreesPerRadian * kArcsecondsPerDegree;
        g.magnitude = MoonMagnitude(km, g.phaseAngle);
        return g;
    }
    if (body == Body::Ceres) {
        // The orbit's radius; the distance along the direction the chart draws Ceres in, where
        // that ray meets the sphere of that radius about the Sun.
        constexpr double kSemiMajorAxis = 2.7673308, kEccentricity = 0.0783929; // the Ceres model's orbit
        g.sunDistanceAu = kSemiMajorAxis * (1.0 - kEccentricity * std::cos(CeresEccentricAnomaly(CeresMeanAnomaly(jdUt))));
        const double along = g.sunEarthAu * CosDeg(g.elongation);
        const double r = g.sunDistanceAu, bigR = g.sunEarthAu;
        g.earthDistanceAu = along + std::sqrt(std::max(0.0, along * along - bigR * bigR + r * r));
    } else {
        Vector helio;
        Vector sunFromEarth = Vector{} - earth;
        if (body == Body::Pluto) {
            double l = 0.0, b = 0.0, r = 0.0, ls = 0.0, bs = 0.0, rs = 0.0;
            PlutoSeries(t, l, b, r);
            SunSeries(t, ls, bs, rs);
            helio = FromPolar(r, b, l);
            sunFromEarth = FromPolar(rs, bs, ls);
            g.sunEarthAu = rs;
        } else {
            helio = PlanetHeliocentric(body, jdUt);
        }
        const Vector geo = helio + sunFromEarth;
        g.sunDistanceAu = Length(helio);
        g.earthDistanceAu = Length(geo);
        if (body == Body::Saturn) {
            double tilt = 0.0, longitudeDifference = 0.0;
            RingAngles(jdUt, helio, geo, tilt, longitudeDifference);
            g.magnitude = PlanetMagnitude(body, Length(helio), Length(geo), 0.0, tilt, longitudeDifference);
        }
    }
    g.phaseAngle = PhaseAngle(g.sunDistanceAu, g.earthDistanceAu, g.sunEarthAu);
    g.illuminated = IlluminatedFraction(g.phaseAngle);
    g.diameterArcsec = 2.0 * SemiDiameterAt1Au(body) / g.earthDistanceAu;
    if (body == Body::Ceres)
        g.magnitude = CeresMagnitude(g.sunDistanceAu, g.earthDistanceAu, g.phaseAngle);
    else if (body != Body::Saturn)
        g.magnitude = PlanetMagnitude(body, g.sunDistanceAu, g.earthDistanceAu, g.phaseAngle);
    return g;
}
