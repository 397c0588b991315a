#pragma once
// Where a comet or an asteroid is seen from the Earth: its two-body orbit (astro/conic_orbit.h)
// at the time the light left it, seen from the Earth's centre of the exact places
// (astro/exact_places.h, eraEpv00), on the axes of J2000.0 and without annual aberration: the
// astrometric place, in the same frame and with the same light time as the planets'
// AstrometricPlace, so the chart carries both alike.

#include "astro/conic_orbit.h"

// The geometry of one body at one instant.
struct MinorBodyView {
    double raDegrees = 0.0;          // astrometric right ascension, J2000.0, 0 <= ra < 360
    double decDegrees = 0.0;         // astrometric declination, J2000.0
    double earthDistanceAu = 0.0;    // from the Earth's centre, at the time the light left
    double sunDistanceAu = 0.0;      // from the Sun, at the same time
    double phaseAngleDegrees = 0.0;  // Sun - body - Earth
    double elongationDegrees = 0.0;  // Sun - Earth - body
    double sunDirection[3] = {0.0, 0.0, 0.0};  // unit vector from the body away from the Sun,
                                               // equatorial J2000.0 (a comet's tail points so)
};

// The view of the body of `elements` at the instant jdTt (Terrestrial Time JD); the light time
// is iterated to a hundredth of a second. False (view unchanged) where the orbit cannot be
// solved (elements out of range, values not finite).
bool MinorBodyAstrometricView(const ConicElements& elements, double jdTt, MinorBodyView& view);
