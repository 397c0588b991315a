#include "astro/exact_places.h"

#include "astro/angle_constants.h"

#include <erfa.h>

#include <cmath>
#include <initializer_list>

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMetresPerAu = kKilometresPerAu * 1e3;
constexpr double kLightDaysPerAu = kMetresPerAu / 299792458.0 / 86400.0;
constexpr double kSpeedOfLightAuPerDay = 1.0 / kLightDaysPerAu;

// The Earth's heliocentric and barycentric position and velocity at jdTt (AU, AU/day, BCRS),
// kept for the last instant asked (by value, per thread): one paint asks for every body at once.
struct EarthState {
    double heliocentric[2][3];
    double barycentric[2][3];
};
const EarthState& EarthAt(double jdTt)
{
    thread_local double madeFor = std::nan("");
    thread_local EarthState earth{};
    if (!(jdTt == madeFor)) {
        eraEpv00(jdTt, 0.0, earth.heliocentric, earth.barycentric);
        madeFor = jdTt;
    }
    return earth;
}

// The rotation from J2000.0 to the frame of the date, kept like the Earth's state.
void RotationToDate(ExactFrame frame, double jdTt, double r[3][3])
{
    thread_local double madeFor[2] = {std::nan(""), std::nan("")};
    thread_local double matrices[2][3][3]{};
    const int k = frame == ExactFrame::MeanOfDate ? 0 : 1;
    if (!(jdTt == madeFor[k])) {
        if (k == 0)
            eraPmat06(jdTt, 0.0, matrices[k]);
        else
            eraPnm06a(jdTt, 0.0, matrices[k]);
        madeFor[k] = jdTt;
    }
    eraCr(matrices[k], r);
}

// The body's heliocentric position at jd (AU); ERFA's planet number 1 .. 8 (3 is not asked).
void PlanetHeliocentric(int planet, double jd, double p[3])
{
    double pv[2][3];
    eraPlan94(jd, 0.0, planet, pv);
    eraCp(pv[0], p);
}

int PlanetNumber(ExactBody body)
{
    switch (body) {
    case ExactBody::Mercury: return 1;
    case ExactBody::Venus: return 2;
    case ExactBody::Mars: return 4;
    case ExactBody::Jupiter: return 5;
    case ExactBody::Saturn: return 6;
    case ExactBody::Uranus: return 7;
    case ExactBody::Neptune: return 8;
    case ExactBody::Sun: case ExactBody::Moon: break;
    }
    return 0;
}

// Annual aberration of the geocentric direction p (any length) for the Earth's barycentric
// velocity (eraAb, with the light deflection's Sun distance); p comes back a unit vector.
void Aberrate(EarthState earth, double p[3])
{
    double direction[3], v[3];
    double length;
    eraPn(p, &length, direction);
    eraSxp(1.0 / kSpeedOfLightAuPerDay, earth.barycentric[1], v);
    const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
    eraAb(direction, v, eraPm(earth.heliocentric[0]), bm1, p);
}

// The Moon's geocentric position (AU, GCRS) at jd.
void MoonGeocentric(double jd, double p[3])
{
    double pv[2][3];
    eraMoon98(jd, 0.0, pv);
    eraCp(pv[0], p);
}

// The observer's geocentric position (AU) in the J2000.0 frame at jdTt: the place on the WGS84
// ellipsoid, turned by the Greenwich mean sidereal time (IAU 2006) onto the mean equator of
// the date, then back to J2000.0 by the precession.
void ObserverGeocentric(const EarthPlace& place, double jdTt, double p[3])
{
    double terrestrial[3];
    eraGd2gc(1, place.eastLongitudeDegrees * kRadiansPerDegree, place.latitudeDegrees * kRadiansPerDegree, 0.0,
             terrestrial);
    const double jdUt = jdTt - DeltaTSeconds(2000.0 + (jdTt - kJ2000) / kDaysPerJulianYear) / kSecondsPerDay;
    const double gmst = eraGmst06(jdUt, 0.0, jdTt, 0.0);
    const double c = std::cos(gmst), s = std::sin(gmst);
    double ofDate[3] = {(c * terrestrial[0] - s * terrestrial[1]) / kMetresPerAu,
                              (s * terrestrial[0] + c * terrestrial[1]) / kMetresPerAu, terrestrial[2] / kMetresPerAu};
    double toDate[3][3];
    RotationToDate(ExactFrame::MeanOfDate, jdTt, toDate);
    eraTrxp(toDate, ofDate, p);
}
} // namespace

namespace {
// The polynomial expressions of Espenak and Meeus (see DeltaTSeconds) for the years before
// the observed table.
double DeltaTBeforeTable(double y)
{
    auto poly = [](double t, std::initializer_list<double> c) {
        double sum = 0.0, power = 1.0;
        for (double k : c) {
            sum += k * power;
            power *= t;
        }
        return sum;
    };
    const double longTerm = -20.0 + 32.0 * ((y - 1820.0) / 100.0) * ((y - 1820.0) / 100.0);
    if (y < -500.0) return longTerm;
    if (y < 500.0)
        return poly(y / 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600.0)
        return poly((y - 1000.0) / 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700.0) return poly(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
    if (y < 1800.0) return poly(y - 1700.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0});
    if (y < 1860.0)
        return poly(y - 1800.0, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699,
                                 0.000000000875});
    if (y < 1900.0) return poly(y - 1860.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0});
    if (y < 1920.0) return poly(y - 1900.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941.0) return poly(y - 1920.0, {21.20, 0.84493, -0.076100, 0.0020936});
    return poly(y - 1950.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0});
}

// The observed Delta T at the beginning of each year 1955 .. 2026, seconds: the Astronomical
// Almanac's table K9 (1955 .. 1972) and the IERS/USNO values (TT - UT1 = 32.184 s + TAI - UTC
// - (UT1 - UTC), from 1973 on; 2024 .. 2026 from IERS Bulletin A).
constexpr int kFirstObservedYear = 1955;
constexpr double kObservedDeltaT[] = {
    31.07, 31.35, 31.68, 32.18, 32.68, 33.15, 33.59, 34.00, 34.47, 35.03, // 1955 .. 1964
    35.73, 36.54, 37.43, 38.29, 39.20, 40.18, 41.17, 42.23, 43.37, 44.49, // 1965 .. 1974
    45.48, 46.46, 47.52, 48.53, 49.59, 50.54, 51.38, 52.17, 52.96, 53.79, // 1975 .. 1984
    54.34, 54.87, 55.32, 55.82, 56.30, 56.86, 57.57, 58.31, 59.12, 59.98, // 1985 .. 1994
    60.78, 61.63, 62.29, 62.97, 63.47, 63.83, 64.09, 64.30, 64.47, 64.57, // 1995 .. 2004
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, // 2005 .. 2014
    67.64, 68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.19, // 2015 .. 2024
    69.14, 69.10};                                                        // 2025 .. 2026
constexpr int kObservedYears = static_cast<int>(sizeof kObservedDeltaT / sizeof kObservedDeltaT[0]);
constexpr double kLastObservedYear = kFirstObservedYear + kObservedYears - 1;
} // namespace

double DeltaTSeconds(double y)
{
    if (!(y >= kFirstObservedYear))
        return DeltaTBeforeTable(y);  // NaN stays NaN
    if (y < kLastObservedYear) {
        const int k = static_cast<int>(y - kFirstObservedYear);
        const double f = y - kFirstObservedYear - k;
        return kObservedDeltaT[k] + f * (kObservedDeltaT[k + 1] - kObservedDeltaT[k]);
    }
    // After the table: the last value, the mean rate of the table's last ten years, and the
    // long-term curvature of the parabola of Morrison and Stephenson (32 s per century squared).
    const double last = kObservedDeltaT[kObservedYears - 1];
    const double rate = (last - kObservedDeltaT[kObservedYears - 11]) / 10.0;
    const double u = (y - kLastObservedYear) / 100.0;
    return last + rate * (y - kLastObservedYear) + 32.0 * u * u;
}

double TerrestrialTimeOf(double jdUt)
{
    return jdUt + DeltaTSeconds(2000.0 + (jdUt - kJ2000) / kDaysPerJulianYear) / kSecondsPerDay;
}

namespace {
// The body's geocentric (or topocentric) position at jdTt, AU, on the axes of J2000.0: the
// geometric place at the time the light left it, as the astrometric place takes it; with
// `apparent` the direction the moving Earth sees instead (annual aberration).
void GeocentricVector(ExactBody body, double jdTt, const EarthPlace* observer, bool apparent, double p[3],
                      double& distanceAu)
{
    EarthState earth = EarthAt(jdTt);
    if (body == ExactBody::Moon) {
        double from[3] = {0.0, 0.0, 0.0};
        if (observer)
            ObserverGeocentric(*observer, jdTt, from);
        double lightTime = 0.0;
        for (int i = 0; i < 2; ++i) {
            double moon[3];
            MoonGeocentric(jdTt - lightTime, moon);
            eraPmp(moon, from, p);
            lightTime = eraPm(p) * kLightDaysPerAu;
        }
        distanceAu = eraPm(p);
        // The Moon moves with the Earth about the Sun: the light time of its geocentric motion
        // alone gives the apparent place. The astrometric place keeps the Earth's own motion
        // during the light time, which the aberration then takes out again.
        if (!apparent) {
            double drift[3];
            eraSxp(lightTime, earth.barycentric[1], drift);
            eraPmp(p, drift, p);
        }
        return;
    }
    // The geometric place at the time the light left (a second step leaves 0.01" for the
    // fastest planet). The Sun moves about the solar system's barycentre by some 13 m/s, 6 km in
    // its light time (0.01"): its place of the instant is taken.
    const int planet = PlanetNumber(body);
    if (planet == 0) {
        double sun[3];
        eraPmp(earth.barycentric[0], earth.heliocentric[0], sun);
        eraPmp(sun, earth.barycentric[0], p);
    } else {
        double lightTime = 0.0;
        for (int i = 0; i < 2; ++i) {
            double source[3];
            PlanetHeliocentric(planet, jdTt - lightTime, source);
            eraPmp(source, earth.heliocentric[0], p);
            lightTime = eraPm(p) * kLightDaysPerAu;
        }
    }
    distanceAu = eraPm(p);
    if (apparent)
        Aberrate(earth, p);
}

void ToDegrees(double p[3], double& raDegrees, double& decDegrees)
{
    double ra, dec;
    eraC2s(p, &ra, &dec);
    raDegrees = eraAnp(ra) * kDegreesPerRadian;
    decDegrees = dec * kDegreesPerRadian;
}

// ERFA's star-independent astrometry parameters for jdTt, kept like the Earth's state.
const eraASTROM& AstrometryAt(double jdTt, double& equationOfOrigins)
{
    thread_local double madeFor = std::nan("");
    thread_local eraASTROM astrometry{};
    thread_local double eo = 0.0;
    if (!(jdTt == madeFor)) {
        eraApci13(jdTt, 0.0, &astrometry, &eo);
        madeFor = jdTt;
    }
    equationOfOrigins = eo;
    return astrometry;
}
} // namespace

void ExactPlace(ExactBody body, double jdTt, ExactFrame frame, const EarthPlace* observer, double& raDegrees,
                double& decDegrees, double& distanceAu)
{
    double p[3];
    GeocentricVector(body, jdTt, observer, true, p, distanceAu);
    if (frame != ExactFrame::J2000) {
        double toDate[3][3];
        RotationToDate(frame, jdTt, toDate);
        eraRxp(toDate, p, p);
    }
    ToDegrees(p, raDegrees, decDegrees);
}

void AstrometricPlace(ExactBody body, double jdTt, const EarthPlace* observer, double& raDegrees,
                      double& decDegrees, double& distanceAu)
{
    double p[3];
    GeocentricVector(body, jdTt, observer, false, p, distanceAu);
    ToDegrees(p, raDegrees, decDegrees);
}

void ApparentFromAstrometric(double raDegrees, double decDegrees, double jdTt, double& raDateDegrees,
                             double& decDateDegrees)
{
    double eo = 0.0;
    eraASTROM astrometry = AstrometryAt(jdTt, eo);
    double ri, di;
    eraAtciq(raDegrees * kRadiansPerDegree, decDegrees * kRadiansPerDegree, 0.0, 0.0, 0.0, 0.0, &astrometry, &ri, &di);
    raDateDegrees = eraAnp(ri - eo) * kDegreesPerRadian;
    decDateDegrees = di * kDegreesPerRadian;
}

void AstrometricFromApparent(double raDateDegrees, double decDateDegrees, double jdTt, double& raDegrees,
                             double& decDegrees)
{
    double eo = 0.0;
    eraASTROM astrometry = AstrometryAt(jdTt, eo);
    double rc, dc;
    eraAticq(raDateDegrees * kRadiansPerDegree + eo, decDateDegrees * kRadiansPerDegree, &astrometry, &rc, &dc);
    raDegrees = eraAnp(rc) * kDegreesPerRadian;
    decDegrees = dc * kDegreesPerRadian;
}

void EarthHeliocentricPosition(double jdTt, double position[3])
{
    const EarthState& earth = EarthAt(jdTt);
    for (int k = 0; k < 3; ++k) position[k] = earth.heliocentric[0][k];
}

double GreenwichApparentSiderealDegrees(double jdUt, double jdTt)
{
    return eraGst06a(jdUt, 0.0, jdTt, 0.0) * kDegreesPerRadian;
}

double ExactMeanObliquityDegrees(double jdTt)
{
    return eraObl06(jdTt, 0.0) * kDegreesPerRadian;
}
