#pragma once
// The brightness of comets and asteroids from their published magnitude parameters.

// An asteroid's visual magnitude in the IAU two-parameter (H, G) system of E. Bowell et al.,
// "Application of photometric models to asteroids", in Asteroids II (University of Arizona
// Press 1989), pp. 524-556, as the Minor Planet Circulars adopted it (MPC 10193, 1985):
//   V = H + 5 log10(r Delta) - 2.5 log10((1 - G) Phi1 + G Phi2),
//   Phi_i = exp(-A_i tan(alpha/2)^B_i), A = 3.33, 1.87, B = 0.63, 1.22,
// r and Delta the distances from the Sun and the Earth (AU), alpha the phase angle (degrees,
// 0 .. 180). NaN for distances not above 0 or values not finite; at alpha = 180 (the body
// exactly between the Sun and the Earth, no lit side seen) +infinity.
double AsteroidMagnitude(double absoluteMagnitudeH, double slopeG, double sunDistanceAu, double earthDistanceAu,
                         double phaseAngleDegrees);

// A comet's total visual magnitude from its parameters M1, K1 (the JPL Small-Body Database's
// M1, K1; the Minor Planet Center's G and 2.5 k):
//   m = M1 + 5 log10(Delta) + K1 log10(r).
// NaN for distances not above 0 or values not finite.
double CometMagnitude(double absoluteMagnitudeM1, double slopeK1, double sunDistanceAu, double earthDistanceAu);

// The brightest an asteroid of absolute magnitude H can appear in a favourable opposition with a
// perihelion distance q (AU): r = q, Delta = q - 1, phase angle 0 (the Earth's orbit taken as a
// circle of 1 AU). For the Earth-crossing orbits (q <= 1.05) an Earth distance of 0.05 AU is
// taken, which every such orbit can come within; those pass any practical limit.
double BrightestOppositionMagnitude(double absoluteMagnitudeH, double perihelionDistanceAu);
