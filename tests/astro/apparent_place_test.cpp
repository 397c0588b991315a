// The apparent place of date of a star against the worked example of the book.
// ERFA computes these places, so the references are textbook values, never ERFA.
#include "astro/apparent_place.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

double Hours(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0; }
double Degrees(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double dx = std::cos(dec1 * kRad) * std::cos(ra1 * kRad) - std::cos(dec2 * kRad) * std::cos(ra2 * kRad);
    const double dy = std::cos(dec1 * kRad) * std::sin(ra1 * kRad) - std::cos(dec2 * kRad) * std::sin(ra2 * kRad);
    const double dz = std::sin(dec1 * kRad) - std::sin(dec2 * kRad);
    return 2.0 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0) / kRad * 3600.0;
}

// Theta Persei on 2028 November 13.19 TD (JDE 2462088.69), J. Meeus, Astronomical Algorithms
// (2nd ed., Willmann-Bell 1998), examples 21.b and 23.a: the J2000.0 place 2h44m11.986s
// +49deg13'42.48" with its proper motion (+0.03425 s and -0.0895" a year, 28.86705 years)
// carried to the date; the mean place of date 2h46m11.331s +49deg20'54.54"; the nutation
// +15.843" in right ascension and +6.217" in declination; the apparent place 2h46m14.390s
// +49deg21'07.45". Without the aberration the place is 31" off, without the nutation 17".
constexpr double kJdTt = 2462088.69;
constexpr double kYears = 28.86705;

TEST(ApparentPlace, ThetaPerseiMeetsTheBooksExample)
{
    struct Case {
        const char* source;
        double raDegrees, decDegrees, frameCenturies;
        bool starlight;
        double expectedRa, expectedDec;
    };
    const double frameOfDate = (kJdTt - 2451545.0) / 36525.0;
    const Case cases[] = {
        {"Meeus 23.a: the J2000.0 place to the apparent place", Hours(2, 44, 11.986 + 0.03425 * kYears),
         Degrees(49, 13, 42.48 - 0.0895 * kYears), 0.0, true, Hours(2, 46, 14.390), Degrees(49, 21, 7.45)},
        {"Meeus 23.a: the mean place of date with the nutation alone", Hours(2, 46, 11.331), Degrees(49, 20, 54.54),
         frameOfDate, false, Hours(2, 46, 11.331) + 15.843 / 3600.0, Degrees(49, 20, 54.54 + 6.217)},
    };
    for (const Case& c : cases) {
        double ra = c.raDegrees, dec = c.decDegrees;
        ApparentPlaceOfDate(ra, dec, c.frameCenturies, kJdTt, c.starlight);
        EXPECT_LT(SeparationArcsec(ra, dec, c.expectedRa, c.expectedDec), 0.5) << c.source;
        EXPECT_GE(ra, 0.0) << c.source;
        EXPECT_LT(ra, 360.0) << c.source;
    }
}

// Right ascension comes back in [0, 360) across the zero hour.
TEST(ApparentPlace, RightAscensionStaysWithinOneTurn)
{
    double ra = 359.9999, dec = 0.0;
    ApparentPlaceOfDate(ra, dec, 0.04, kJdTt, true); // precession carries it past 0 h
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, 360.0);
    EXPECT_LT(ra, 1.0);
}

} // namespace
