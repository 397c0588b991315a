#pragma once
// Rotation matrices and the precession of ecliptic coordinates between two epochs.

// A 3x3 matrix stored row by row; it maps the column vector (x, y, z) to
// (a11 x + a12 y + a13 z, a21 x + a22 y + a23 z, a31 x + a32 y + a33 z).
struct RotationMatrix {
    double a11, a12, a13, a21, a22, a23, a31, a32, a33;
};

// Turns ecliptic coordinates referred to the mean ecliptic and equinox of epoch t1 into those
// of epoch t2 (both in Julian centuries from J2000.0). The angles are the node of the ecliptic
// of t2 on that of t1, the angle between the two ecliptics and the general precession in
// longitude, from the standard polynomials in arc seconds (about 5029.1" per century).
// Accuracy: one century from J2000.0 moves the equinox by 1.397 deg within 0.0005 deg, the
// ecliptics 47" apart (tests/astro/angles_test.cpp).
// Source: the IAU 1976 precession (J. H. Lieske, T. Lederle, W. Fricke and B. Morando,
// Astronomy and Astrophysics 58, 1-16, 1977), its angles for the ecliptic written
// for two arbitrary epochs.
RotationMatrix EclipticPrecessionMatrix(double t1, double t2);

// Replaces (x, y, z) by a * (x, y, z); all three new components come from the old ones.
void ApplyMatrix(const RotationMatrix& a, double& x, double& y, double& z);
