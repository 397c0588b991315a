#pragma once
// The analytical series of Pluto's heliocentric position.

// Heliocentric position of Pluto at t (Julian centuries from J2000.0), referred to the mean
// ecliptic and equinox of date: l ecliptic longitude in degrees (360 frac(...), so negative
// values can occur; use it only through sine and cosine), b latitude in degrees, r distance
// from the Sun in AU. The published series in multiples of Pluto's mean anomaly, perturbed by
// Jupiter and Saturn, gives the position on the ecliptic and equinox of 1950.0; a closed-form
// ecliptic precession carries it to the equinox of date.
// Accuracy: within 0.01 deg in longitude, 0.005 deg in latitude and 0.002 AU of Moshier's
// analytical theory (as shipped with the Swiss Ephemeris) in 1950, 2030 and 2050
// (tests/astro/series_test.cpp); to 1e-9 of a separate Python implementation of the same table.
// Source: the analytical series of Pluto in O. Montenbruck and T. Pfleger, Astronomy on the Personal
// Computer, 4th edition (Springer, Berlin 2000), chapter 6 "Planetary Orbits",
// sections 6.2 and 6.3: the mean anomalies of Jupiter, Saturn and Pluto, the perturbation table
// (Jupiter 18 rows, the first six carrying Pluto's own elliptic motion, then Saturn 8 rows) and
// the precession from the ecliptic of 1950.0. The series is a fit to a numerical integration
// over about 1890 to 2100 and grows fast in error outside those years. The table in
// astro/pluto_series.cpp follows the book's order; tools/astro_reference/pluto-series.csv
// holds the same 26 rows for the reference script.
void PlutoSeries(double t, double& l, double& b, double& r);

// The first stage of PlutoSeries: the same position referred to the ecliptic and equinox of
// 1950.0 (l and b in degrees, r in AU).
void PlutoSeries1950(double t, double& l, double& b, double& r);

// The second stage of PlutoSeries: carries an ecliptic longitude l and latitude b (degrees)
// from the ecliptic and equinox of 1950.0 to those of t, in place. The half turn of the
// longitude is decided by the sign of the x component alone.
void PrecessEclipticFrom1950(double t, double& l, double& b);
