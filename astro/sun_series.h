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
// Source: the analytical Sun series of Montenbruck and Pfleger (Astronomy on the Personal
// Computer), mean arguments and perturbation tables (52 rows) as published there;
// tools/astro_reference/sun-series.csv holds the tables.
void SunSeries(double t, double& l, double& b, double& r);
