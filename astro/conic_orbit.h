#pragma once
// Two-body motion about the Sun for every kind of orbit (circle, ellipse, parabola, hyperbola and
// the eccentricities close to 1 between them) by one universal-variable solution of Kepler's
// problem: the Stumpff functions c1, c2, c3 carry the same equation through all conics, so
// there is no switch at e = 1 and no loss of precision near it (the classical formulas in mean
// anomaly divide by 1 - e).
//
// With s the universal anomaly, beta = mu (1 - e) / q (mu/a; zero for the parabola, negative for
// the hyperbola) and x = beta s^2, the time from perihelion is
//     t - T = q s + mu e s^3 c3(x)
// its derivative with respect to s is the distance r = q + mu e s^2 c2(x), and the position in the
// orbit's plane (perihelion on +x) is
//     x = q - mu s^2 c2(x),  y = sqrt(mu q (1 + e)) s c1(x).
// (The formulation follows J. M. A. Danby, Fundamentals of Celestial Mechanics, 2nd ed.,
// Willmann-Bell 1988, section 6.9, taken from perihelion, where r . v = 0.)
//
// Units: AU, days, degrees; mu = k^2 with the Gaussian constant k = 0.01720209895 (the mass of
// the body neglected, as the published elements of comets and asteroids take it).

constexpr double kGaussianGravitationalConstant = 0.01720209895;

// The elements of a conic about the Sun, on the mean ecliptic and equinox of J2000.0.
struct ConicElements {
    double perihelionDistanceAu = 1.0;       // q > 0
    double eccentricity = 0.0;               // e >= 0
    double inclinationDegrees = 0.0;         // i
    double ascendingNodeDegrees = 0.0;       // Omega
    double perihelionArgumentDegrees = 0.0;  // omega
    double perihelionJd = 2451545.0;         // T, Julian Date in Terrestrial (dynamical) Time
};

// Elements given with a mean anomaly (the form of the asteroid catalogues): semi-major axis a
// (AU, elliptic only: 0 <= e < 1), the mean anomaly at the epoch (degrees) and the epoch (JD).
// The time of perihelion is the epoch less M / n, taken at the perihelion nearest to the epoch.
ConicElements ConicFromMeanAnomaly(double semiMajorAxisAu, double eccentricity, double inclinationDegrees,
                                   double ascendingNodeDegrees, double perihelionArgumentDegrees,
                                   double meanAnomalyDegrees, double epochJd);

// Where a body of perihelion distance q and eccentricity e stands daysFromPerihelion after its
// perihelion (negative: before), in its orbit's plane: position (AU) with the perihelion on +x
// and the motion towards +y, and velocity (AU/day). False, with all values NaN, for q <= 0,
// e < 0, or anything not finite; long before or after, the hyperbola's body runs out to any
// distance (while the double holds it) and the ellipse's goes round again.
bool PlaneStateAt(double perihelionDistanceAu, double eccentricity, double daysFromPerihelion, double& x,
                  double& y, double& vx, double& vy);

// The heliocentric position (AU) and velocity (AU/day) at jdTt, on the mean ecliptic and
// equinox of J2000.0. False, with NaN, where PlaneStateAt is.
bool HeliocentricEclipticState(const ConicElements& elements, double jdTt, double position[3], double velocity[3]);

// The same, turned onto the mean equator and equinox of J2000.0 by the obliquity of J2000.0
// (84381.448", the IAU 1976 value, to which the JPL and MPC elements' ecliptic belongs).
bool HeliocentricEquatorialState(const ConicElements& elements, double jdTt, double position[3],
                                 double velocity[3]);
