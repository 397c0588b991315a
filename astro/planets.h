#pragma once
// The planet model from mean orbital elements, and the Pluto driver.

#include <string>

// Result of PlanetPosition. The right ascension is raHours + raMinutes / 60 (hours), the
// declination decDegrees + decMinutes / 60 (degrees).
struct PlanetEphemeris {
    double helioLongitude = 0.0;  // heliocentric ecliptic longitude, degrees, in [0, 360]
    double raHours = 0.0;         // whole hours of the right ascension
    double raMinutes = 0.0;       // remaining minutes of time, in [0, 60)
    double decDegrees = 0.0;      // declination truncated toward zero, degrees
    double decMinutes = 0.0;      // remaining arc minutes, same sign as the declination
};

// A record's right ascension in hours (raHours + raMinutes / 60) and its declination in degrees
// (decDegrees + decMinutes / 60): the whole units and their minutes put together again.
inline double RaHoursOf(const PlanetEphemeris& record) { return record.raHours + record.raMinutes / 60.0; }
inline double DecDegreesOf(const PlanetEphemeris& record) { return record.decDegrees + record.decMinutes / 60.0; }

// Position of the body named by its German key ("Merkur", "Venus", "Erde", "Mars", "Jupiter",
// "Saturn", "Uranus", "Neptun"; any other text is taken as "Venus") at the Julian Date jd.
// Mean elements linear in time, Kepler's equation, an empirical correction series for the four
// outer planets, then geocentric equatorial coordinates, carried to the equinox of J2000.0 by
// 0.01396 deg per year. For "Erde" only helioLongitude is written (the Sun's geocentric
// longitude is that plus 180 deg); the other fields keep what the caller had in them.
// Accuracy: within 0.05 deg of Moshier's analytical theory (as shipped with the Swiss Ephemeris)
// for Mercury to Neptune on 2000 January 1.5 and 2004 October 29; the Earth's longitude gives
// the Sun's within 0.01 deg on the same dates (tests/astro/planet_test.cpp); to 1e-9 of a separate
// Python implementation (tools/astro_reference/).
// Sources: the mean elements of Mercury, Venus, the Earth and Mars are those of J. Meeus,
// Astronomical Algorithms (first edition, Willmann-Bell, Richmond 1991), chapter 30, table
// 30.A (the elements for the mean equinox of date), the mean anomaly being his mean
// longitude minus the longitude of perihelion, shortened; those of Jupiter to Neptune are
// close to his, rounded, with small differences in some rates. The outer-planet correction
// series is an empirical fit, periodic in 19200 days, whose origin we cannot name.
void PlanetPosition(const std::string& name, double jd, PlanetEphemeris& record);

// The shift PlanetPosition adds to the heliocentric longitudes to carry them from the equinox of
// the Julian Date jd to that of J2000.0: 0.01396 deg per Julian year, negative after 2000.
double PlanetModelPrecession(double jd);

// Pluto's geocentric right ascension (degrees, [0, 360)) and declination (degrees) for 0 h of
// the calendar date day.month.year, on the mean equator and equinox of J2000.0: the Sun and
// Pluto series, Pluto's light time, the ecliptic precession from the date to J2000.0 and the
// obliquity of J2000.0. No nutation, no aberration.
// Accuracy: within 0.005 deg (0.006 deg in declination in 2000) of published places on 1930
// January 1, 2000 January 1 and 2004 October 29 (tests/astro/series_test.cpp).
// Sources: see SunSeries, PlutoSeries, GeocentricPosition, EclipticPrecessionMatrix and
// EclipticToEquatorial.
void PlutoRaDec(int day, int month, int year, double& raDegrees, double& decDegrees);

// The same for the instant jd (Julian Date; the series take it as Terrestrial Time), with its
// time of day: Pluto moves up to 104" a day on the sky.
void PlutoRaDecAt(double jd, double& raDegrees, double& decDegrees);

// Mean elements of one body of the planet model at t (Julian centuries from J2000.0): a in AU,
// e, and the angles in degrees. meanAnomaly is reduced to [0, 360); the others are not.
struct OrbitalElements {
    double a, e, inclination, node, perihelion, meanAnomaly;
};
OrbitalElements PlanetElements(const std::string& name, double t);

// Kepler's equation E = M + e sin E (radians) by fixed-point iteration from E = 0, stopping
// when two successive values differ by less than 1e-7 or after the 39th new value. If
// newValues is given it receives the number of values computed.
double SolveKepler(double meanAnomalyRadians, double e, int* newValues = nullptr);

// The empirical correction series of "Jupiter", "Saturn", "Uranus" and "Neptun" at the Julian
// Date jd, periodic in 19200 days: dr in 1e-3 AU and dl in arc minutes. Zero for other keys.
void OuterPlanetCorrections(const std::string& name, double jd, double& dr, double& dl);
