#pragma once
// Precession of catalogue positions on the equator, from the equinox 2004.0 to a chart year.

#include "astro/rotation.h"

// Turns equatorial coordinates referred to the mean equator and equinox of t1 into those of t2
// (Julian centuries from J2000.0), by the standard angles zeta, z and theta (polynomials in arc
// seconds, about 2306.2" per century for zeta).
// Accuracy: the matrix of 1600 within 3e-6 of the product of three axis turns by the published
// angles (tests/astro/precession_test.cpp).
// Source: the IAU 1976 precession angles (J. H. Lieske, T. Lederle, W. Fricke and B. Morando,
// Astronomy and Astrophysics 58, 1-16, 1977) for two arbitrary epochs.
RotationMatrix EquatorialPrecessionMatrix(double t1, double t2);

// Carries a catalogue position (declination and right ascension in radians, in place) from the
// mean equator and equinox of 2004.0 to those of chartYear, counted in Julian years from 2000.
// The right ascension comes back in [0, 2 pi), the declination in [-pi/2, pi/2].
// Accuracy: the origin of coordinates carried to 1600 and to 2000 meets the published values
// within 0.00005 deg; there and back again within 1e-6 rad (tests/astro/precession_test.cpp); to
// 1e-11 rad of a separate Python implementation (tools/astro_reference/).
void PrecessToChartYear(double& decRadians, double& raRadians, int chartYear);

// PrecessToChartYear in two halves, for callers that carry many positions to one year: the
// matrix depends on the year alone, and applying it gives bit for bit what PrecessToChartYear
// gives for that year (PrecessToChartYear is exactly these two calls).
RotationMatrix ChartYearPrecessionMatrix(int chartYear);
void ApplyChartYearPrecession(const RotationMatrix& matrix, double& decRadians, double& raRadians);

// ApplyChartYearPrecession in its two halves again, for positions precessed to one year after
// another: the unit vector it starts from depends on the position alone, and turning that
// vector gives the precessed position (and leaves the turned vector in x, y, z).
void ChartYearPrecessionInput(double decRadians, double raRadians, double& x, double& y, double& z);
void ApplyChartYearPrecession(const RotationMatrix& matrix, double& x, double& y, double& z, double& decRadians,
                              double& raRadians);
