#pragma once
// The small numerical kit of the astronomical routines: trigonometry on angles in degrees,
// a quadrant-resolving arctangent, Cartesian/spherical conversion, the angle-sum step and
// the sign-keeping fractional part. Pure functions, no state.
// Accuracy: Atan2Deg within 1e-9 deg of the library's arctangent all round, the polar round trip
// within 1e-9 deg, the angle sums within 1e-14 (tests/astro/angles_test.cpp).

// Radians per degree, as used by CosDeg, SinDeg and Atan2Deg (and the Moon): pi/180 to sixteen
// digits, which is not the double nearest to pi/180. The rounding is these routines' own and is
// kept so that their results stay as they are; everything else uses astro/angle_constants.h.
constexpr double kDegreeFactor = 0.0174532925199433;

// cos and sin of an angle x in degrees.
double CosDeg(double x);
double SinDeg(double x);

// Arctangent of y/x in degrees with the quadrant resolved, in (-180, +180]; 0 for (0, 0).
// The smaller leg is always divided by the larger. A negative zero counts as zero in the
// sign tests, so Atan2Deg(-0.0, -1) = 180.
double Atan2Deg(double y, double x);

// Fractional part x - trunc(x); keeps the sign of x (Frac(-1.25) = -0.25).
double Frac(double x);

// Vector (x, y, z) -> distance r, latitude theta in [-90, 90] and longitude phi in [0, 360),
// both in degrees. The zero vector gives r = theta = phi = 0.
void CartesianToPolar(double x, double y, double z, double& r, double& theta, double& phi);

// Distance r, latitude theta and longitude phi (degrees) -> vector (x, y, z).
void PolarToCartesian(double r, double theta, double phi, double& x, double& y, double& z);

// From the cosines and sines of two angles a and b: c = cos(a + b), s = sin(a + b).
void AddAngles(double c1, double s1, double c2, double s2, double& c, double& s);

// The arctangent of the quotient num/den in radians, in [-pi/2, +pi/2], for the routines that
// take a plain arctangent of a quotient and fix the quadrant themselves. A zero divisor gives
// +pi/2 or -pi/2 by the sign of the numerator (0 when the numerator is zero as well).
double AtanOfQuotient(double num, double den);
