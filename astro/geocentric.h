#pragma once
// Heliocentric to geocentric position with the light-time correction.

// Ecliptic position and velocity from longitude l and latitude b (degrees), distance r (AU) and
// their rates dl, db (1e-4 radians per day) and dr (1e-4 AU per day): position (x, y, z) in AU,
// velocity (vx, vy, vz) in 1e-4 AU per day.
void PositionAndVelocity(double l, double b, double r, double dl, double db, double dr,
                         double& x, double& y, double& z, double& vx, double& vy, double& vz);

// Pluto's geocentric ecliptic vector of date (AU) at t (Julian centuries from J2000.0), from
// its heliocentric longitude lp, latitude bp (degrees) and distance rp (AU) and the Sun's
// geocentric ls, bs (degrees), rs (AU); corrected for light time (0.00578 days per AU) with
// Pluto's mean rates of motion, without the Earth's motion.
// Accuracy: Pluto's geocentric distance on 2004 October 29, 0 h, 31.56 AU, met within 0.005 AU
// (tests/astro/series_test.cpp); the whole chain's places under PlutoRaDec.
// Source: the rates of motion and the light-time step are those that accompany the published
// Sun and Pluto series (O. Montenbruck and T. Pfleger, Astronomy on the Personal Computer, 4th
// edition, Springer 2000, chapter 6 "Planetary Orbits", section 6.4 on light time).
void GeocentricPosition(double t, double lp, double bp, double rp, double ls, double bs, double rs,
                        double& x, double& y, double& z);
