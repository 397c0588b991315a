#pragma once
// Exact places of the Sun, the Moon and the planets Mercury .. Neptune from the routines of
// ERFA (the open twin of the IAU's SOFA library): the Earth from eraEpv00, the planets from
// eraPlan94, the Moon from eraMoon98; light time and annual aberration applied here. Time
// goes from Universal Time to Terrestrial Time by DeltaTSeconds. Also the apparent place of date
// of any direction, for the telescope and the altitude above the horizon.

// The bodies this module places.
enum class ExactBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };

// The frame a place is given in:
//   J2000      the mean equator and equinox of J2000.0 (ERFA's geocentric frame; its 0.02" of
//              frame bias are not told apart)
//   MeanOfDate the mean equator and equinox of the instant (IAU 2006 precession)
//   TrueOfDate the true equator and equinox of the instant, the apparent place of the almanacs
//              (IAU 2006/2000A precession and nutation)
enum class ExactFrame { J2000, MeanOfDate, TrueOfDate };

// Delta T = TT - UT in seconds for a decimal year (2000.0 = 2000 January 1.0):
//   before 1955   the polynomial expressions of F. Espenak and J. Meeus, "Five Millennium Canon
//                 of Solar Eclipses: -1999 to +3000", NASA Technical Publication 2006-214141
//                 (2006), section 2.6, as NASA's eclipse site gives them ("Polynomial
//                 Expressions for Delta T"), fitted to the historical values of Morrison and
//                 Stephenson (2004); before 1600 they are estimates (minutes to hours in antiquity)
//   1955 .. 2026  the observed values at the beginning of each year, interpolated linearly: the
//                 Astronomical Almanac's table K9 and the IERS/USNO values of TT - UT1
//   after 2026    the last observed value, continued at the mean rate of the last ten observed
//                 years and bent by the long-term parabola of L. V. Morrison and F. R.
//                 Stephenson, "Historical values of the Earth's clock error Delta T and the
//                 calculation of eclipses", Journal for the History of Astronomy 35, 327-336
//                 (2004): Delta T = -20 + 32 u^2 s, u in centuries, taken for its curvature
//                 (32 s per century squared) only. Espenak and Meeus's own extrapolation rises
//                 from 2005 at their pre-2006 rate and stands some 6 s high in 2026 and about
//                 100 s high by 2095; the decade rate after the table is 0.1 s a year. Any
//                 value for the future is an estimate (seconds within a decade, a minute or
//                 more within a century).
double DeltaTSeconds(double decimalYear);

// The Terrestrial Time Julian Date of the Universal Time instant jdUt (jdUt + Delta T).
double TerrestrialTimeOf(double jdUt);

// A place on the Earth (WGS84 ellipsoid, at sea level): degrees, north and east positive.
struct EarthPlace {
    double latitudeDegrees = 0.0;
    double eastLongitudeDegrees = 0.0;
};

// Where a body is seen at the instant jdTt (Terrestrial Time Julian Date):
//   raDegrees    right ascension, 0 <= ra < 360, in `frame`
//   decDegrees   declination, degrees
//   distanceAu   the body's geometric distance from the Earth's centre (or from `observer`), AU
// The place is the geometric one at the time the light left the body (light time iterated),
// seen from the Earth's centre moving with the Earth's barycentric velocity (annual
// aberration, the full relativistic form of eraAb). The Moon takes the light time of its
// geocentric motion only and no annual aberration: it moves with the Earth about the Sun, and
// the two effects cancel for it. With an observer the Moon is topocentric (parallax up to a
// degree; the observer's place turned by the mean sidereal time, IAU 2006); every other body
// stays geocentric, its parallax being below 9" (the Sun) and smaller for the planets.
// Accuracy, measured against an independent ephemeris (the Swiss Ephemeris' analytical one)
// every 73 days over 1900-2100, apparent places, largest difference: the Sun 0.1", the Moon
// 12", Mercury 2", Venus 9", Mars 55" (near opposition), Jupiter 78", Saturn 97", Uranus 91",
// Neptune 12"; the planetary theory eraPlan94 (Simon et al. 1994) sets the limit for the outer
// planets. Against Meeus's worked examples 25.b, 47.a and 33.a: within 0.4".
// Gravitational light deflection (below 2" except near the Sun) is left out.
void ExactPlace(ExactBody body, double jdTt, ExactFrame frame, const EarthPlace* observer, double& raDegrees,
                double& decDegrees, double& distanceAu);

// The astrometric place of a body at the instant jdTt: the direction of its geometric place at
// the time the light left it, seen from the Earth's centre (or from `observer`, the Moon only,
// as in ExactPlace), on the axes of J2000.0, without the aberration of the moving Earth: the
// place among the stars of a catalogue, whose mean places carry no annual aberration either.
// raDegrees in [0, 360), decDegrees, distanceAu as ExactPlace. It lies up to 21" from the
// apparent place of ExactPlace (annual aberration).
void AstrometricPlace(ExactBody body, double jdTt, const EarthPlace* observer, double& raDegrees,
                      double& decDegrees, double& distanceAu);

// A direction on the axes of J2000.0 (an astrometric place: a star's catalogue place carried to
// the instant, a body's AstrometricPlace), degrees, as the apparent place of date at jdTt: the
// true equator and equinox of the instant, with the Sun's light deflection and the annual
// aberration (ERFA's eraApci13 and eraAtciq, IAU 2006/2000A; the place on the intermediate
// origin turned to the equinox by the equation of the origins). raDateDegrees in [0, 360).
void ApparentFromAstrometric(double raDegrees, double decDegrees, double jdTt, double& raDateDegrees,
                             double& decDateDegrees);

// The way back (eraAticq): an apparent place of date at jdTt as the direction on the axes of
// J2000.0. A place goes there and back to within a microarcsecond.
void AstrometricFromApparent(double raDateDegrees, double decDateDegrees, double jdTt, double& raDegrees,
                             double& decDegrees);

// The Earth's heliocentric position at the instant jdTt (AU, on the axes of J2000.0, eraEpv00):
// where the places of bodies computed from their own orbits (the comets and asteroids) are seen
// from.
void EarthHeliocentricPosition(double jdTt, double position[3]);

// Greenwich apparent sidereal time (IAU 2006/2000A, eraGst06a), degrees in [0, 360), for the
// instant given as Universal Time jdUt and Terrestrial Time jdTt: the hour angle of the true
// equinox, with which an apparent place of date gives the altitude and azimuth.
double GreenwichApparentSiderealDegrees(double jdUt, double jdTt);

// The mean obliquity of the ecliptic of the instant jdTt (IAU 2006, degrees): the ecliptic
// the exact Sun moves in, for drawing it.
double ExactMeanObliquityDegrees(double jdTt);
