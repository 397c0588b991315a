#pragma once
// Rotation from ecliptic to equatorial coordinates.

// Rotates the vector (x, y, z) about the x axis (the equinox) by the mean obliquity of epoch t
// (Julian centuries from J2000.0): 23.43929111 deg - 46.815" t - 0.00059" t^2 + 0.001813" t^3.
// y and z are replaced in place; x keeps its value.
// Accuracy: the turn is the polynomial's obliquity to 0.00005" at J2000.0 and a century later
// (23.43929111 deg less 46.8138"; tests/astro/angles_test.cpp).
// Source: the IAU 1976 mean obliquity (J. H. Lieske, T. Lederle, W. Fricke and B. Morando,
// Astronomy and Astrophysics 58, 1-16, 1977), 23 deg 26' 21.448" at J2000.0.
void EclipticToEquatorial(double t, double& x, double& y, double& z);
