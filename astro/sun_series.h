#pragma once
// The analytical series of the Sun's geocentric position.

// Geocentric position of the Sun at t (Julian centuries from J2000.0), referred to the mean
// ecliptic and equinox of date: l ecliptic longitude in degrees, built as 360 frac(...) and so
// in (-360, 360) (negative before 2000; use it only through sine and cosine), b ecliptic
// latitude in degrees, r distance in AU. The mean anomaly of the Earth carries the elliptic
// motion; periodic terms in the mean anomalies of Venus, Mars, Jupiter and Saturn, five terms
// in the Moon's mean arguments and four long-period terms add the perturbations. The
// coefficients are those of the published series of the Sun (longitude and latitude in arc
// seconds, distance in 1e-6 AU).
// Accuracy: within 0.002 deg (7") in longitude and 5e-6 AU of Moshier's analytical theory (as
// shipped with the Swiss Ephemeris) from 1600 to 2050 (tests/astro/series_test.cpp); to 1e-9 of a
// separate Python implementation of the same table (tools/astro_reference/).
// Source: the analytical series of the Sun in O. Montenbruck and T. Pfleger, Astronomy on the Personal
// Computer, 4th edition (Springer, Berlin 2000), chapter 6 "Planetary Orbits": the
// mean arguments, the perturbation terms of section 6.2 (the tables of Venus, 23 rows with the
// rows in T and T^2; Mars, 13; Jupiter, 12; Saturn, 4) and their evaluation by the angle-sum
// recurrence of section 6.3. The tables in this file, astro/sun_series.cpp, follow the book's
// order; tools/astro_reference/sun-series.csv holds the same 52 rows for the reference script.
void SunSeries(double t, double& l, double& b, double& r);
