#pragma once
// Angles the tests compare places with: the separation of two places given in hours and degrees,
// and sexagesimal values as the published tables write them.

#include <cmath>

// The angle between two places (right ascension in hours, declination in degrees), arc seconds;
// by the chord, so that it stays exact for places a fraction of a second apart.
inline double SeparationArcsec(double ra1Hours, double dec1Deg, double ra2Hours, double dec2Deg)
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double a1 = ra1Hours * 15.0 * kRad, a2 = ra2Hours * 15.0 * kRad, d1 = dec1Deg * kRad, d2 = dec2Deg * kRad;
    const double dx = std::cos(d1) * std::cos(a1) - std::cos(d2) * std::cos(a2);
    const double dy = std::cos(d1) * std::sin(a1) - std::cos(d2) * std::sin(a2);
    const double dz = std::sin(d1) - std::sin(d2);
    return 2.0 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0) / kRad * 3600.0;
}

// h m s as hours, d m s as degrees (a negative value: give each part negative).
inline double Hours(int h, int m, double s) { return h + m / 60.0 + s / 3600.0; }
inline double Degrees(int d, int m, double s) { return d + m / 60.0 + s / 3600.0; }
