#pragma once
// The minor planet Ceres from fixed osculating elements (two-body motion).

// Geocentric right ascension (hours, 0 to 24) and declination (degrees) of Ceres at the Julian
// Date jd, referred to the equinox of 1950.0, without light time or aberration. The elements
// are those of the osculating orbit at JD 2446400.5; the Sun comes from a short solar theory
// with its own polynomials in centuries from JD 2415020.0; the instant is corrected by a
// small quadratic Delta-T (about two minutes) first.
// Accuracy: checked at the elements' epoch only (JD 2446400.5): within 0.001 h (0.015 deg) in
// right ascension and 0.01 deg in declination of the same elements solved by bisection with the
// geometric Sun of an independent ephemeris (tests/astro/ceres_test.cpp); to 1e-9 of a separate
// Python implementation of the same formulas (tools/astro_reference/). No check against an
// ephemeris of Ceres away from the epoch, where the fixed elements drift.
// Sources: one set of osculating elements of Ceres for the epoch 1985 December 1.0
// (JD 2446400.5), equinox 1950.0; the Sun's mean longitude and anomaly, the eccentricity of
// the Earth's orbit and the obliquity follow Newcomb's classical polynomials in centuries from
// 1900 January 0.5 (S. Newcomb, Tables of the Sun, Astronomical Papers of the American
// Ephemeris vol. 6, 1895; some constants slightly rounded), with the equation of the centre to the
// third power of the eccentricity.
void CeresPosition(double jd, double& raHours, double& decDegrees);

// The eccentric anomaly E (radians) of Kepler's equation M = E - e sin E for Ceres's
// eccentricity 0.0783929, by Newton's steps from E = M until the relative change of a step is
// below 1e-8; a step that lands exactly on 0 ends the iteration with E = 0.
double CeresEccentricAnomaly(double meanAnomalyRadians);

// The mean anomaly of Ceres (radians) at the corrected Julian Date jdCorrected, reduced to
// one turn with the sign kept: (-2 pi, 2 pi).
double CeresMeanAnomaly(double jdCorrected);
