#pragma once
// The analytical series of Pluto's heliocentric position.

// Heliocentric position of Pluto at t (Julian centuries from J2000.0), referred to the mean
// ecliptic and equinox of date: l ecliptic longitude in degrees (360 frac(...), so negative
// values can occur; use it only through sine and cosine), b latitude in degrees, r distance
// from the Sun in AU. The published series in multiples of Pluto's mean anomaly, perturbed by
// Jupiter and Saturn, gives the position on the ecliptic and equinox of 1950.0; a closed-form
// ecliptic precession carries it to the equinox of date.
// Source: the analytical Pluto series of Montenbruck and Pfleger (Astronomy on the Personal
// Computer), mean anomalies, perturbation table (26 rows) and precession step as published
// there; tools/astro_reference/pluto-series.csv holds the table.
void PlutoSeries(double t, double& l, double& b, double& r);

// The first stage of PlutoSeries: the same position referred to the ecliptic and equinox of
// 1950.0 (l and b in degrees, r in AU).
void PlutoSeries1950(double t, double& l, double& b, double& r);

// The second stage of PlutoSeries: carries an ecliptic longitude l and latitude b (degrees)
// from the ecliptic and equinox of 1950.0 to those of t, in place. The half turn of the
// longitude is decided by the sign of the x component alone.
void PrecessEclipticFrom1950(double t, double& l, double& b);
