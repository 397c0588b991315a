#pragma once
// The Moon's geocentric position from a truncated trigonometric lunar theory.

// Fundamental arguments of the lunar theory at t (Julian centuries from J2000.0), in degrees,
// each reduced to [0, 360].
struct MoonArguments {
    double meanLongitude;       // L', the Moon's mean longitude
    double elongation;          // D, the mean elongation of the Moon from the Sun
    double sunAnomaly;          // M, the Sun's mean anomaly
    double moonAnomaly;         // M', the Moon's mean anomaly
    double argumentOfLatitude;  // F, the Moon's mean argument of latitude
    double a1, a2, a3;          // the three additive arguments (Venus, Jupiter, flattening)
};
MoonArguments MoonFundamentalArguments(double t);

// Geocentric right ascension (degrees, [0, 360]) and declination (degrees) of the Moon at the
// Julian Date jd: the main 12 terms in longitude and 24 in latitude of the standard lunar
// theory with its additive terms, no eccentricity factor, on the equinox of date, with a fixed
// obliquity of about 23.4406 deg.
// Accuracy: within 0.05 deg of Moshier's lunar theory (as shipped with the Swiss Ephemeris) on
// 1900 January 1, 2000 January 1.5 and 2004 October 29 (tests/astro/moon_test.cpp); to 1e-9 deg of
// a separate Python implementation of the same terms (tools/astro_reference/).
// Source: the leading terms of the lunar theory ELP-2000/82 (Chapront-Touze and Chapront) in
// the truncated form of J. Meeus, Astronomical Algorithms (first edition, Willmann-Bell,
// Richmond 1991), chapter 45 "Position of the Moon", tables 45.A and 45.B, whose mean
// arguments these are; the obliquity is a fixed value rather than the obliquity of date.
void MoonPosition(double jd, double& raDegrees, double& decDegrees);
