// The exact places against published apparent places and Delta T against its published table.
// ERFA computes these places, so the references are almanac and textbook values, never ERFA.
#include "astro/exact_places.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

double Hours(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0; }
double Degrees(double sign, double d, double m, double s) { return sign * (d + m / 60.0 + s / 3600.0); }

// The angle between two directions, arc seconds.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2)
{
    const double dx = std::cos(dec1 * kRad) * std::cos(ra1 * kRad) - std::cos(dec2 * kRad) * std::cos(ra2 * kRad);
    const double dy = std::cos(dec1 * kRad) * std::sin(ra1 * kRad) - std::cos(dec2 * kRad) * std::sin(ra2 * kRad);
    const double dz = std::sin(dec1 * kRad) - std::sin(dec2 * kRad);
    return 2.0 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0) / kRad * 3600.0;
}

// Apparent places (true equator and equinox of date) at instants of Terrestrial (dynamical)
// Time, each from J. Meeus, Astronomical Algorithms (2nd ed., Willmann-Bell 1998). The book's
// full theories (VSOP87) and ERFA's agree to a fraction of a second of arc on these dates, so
// the tolerances are tight: a place of the wrong frame (mean instead of true: up to 17"),
// without aberration (20"), without light time (Venus moves 20" in its light time) fails. The Moon of example 47.a comes from the same truncated lunar series that
// eraMoon98 takes from this book: it checks the light time, nutation and frames done here, not
// the series.
TEST(ExactPlace, ApparentPlacesMeetPublishedOnes)
{
    struct Case {
        const char* source;
        ExactBody body;
        double jdTt;
        double raDegrees, decDegrees;
        double distanceAu;     // 0: not compared
        double toleranceArcsec;
    };
    const Case cases[] = {
        // Example 25.b: the Sun on 1992 October 13.0 TD from the full VSOP87, apparent
        // 13h 13m 30.749s, -7 deg 47' 01.74", R = 0.99760853 AU.
        {"Meeus 25.b Sun", ExactBody::Sun, 2448908.5, Hours(13, 13, 30.749), Degrees(-1, 7, 47, 1.74), 0.99760853, 1.0},
        // Example 25.a: the same instant by the low-accuracy method (0.01 deg), 13h 13m 31.4s,
        // -7 deg 47' 06".
        {"Meeus 25.a Sun", ExactBody::Sun, 2448908.5, Hours(13, 13, 31.4), Degrees(-1, 7, 47, 6.0), 0.0, 15.0},
        // Example 47.a: the Moon on 1992 April 12.0 TD from the truncated ELP-2000/82 (about 10"
        // in longitude), apparent 134.688470 deg, +13.768368 deg, 368409.7 km.
        {"Meeus 47.a Moon", ExactBody::Moon, 2448724.5, 134.688470, 13.768368, 368409.7e3 / 149597870.7e3, 1.0},
        // Example 33.a: Venus on 1992 December 20.0 TD from VSOP87, apparent 21h 04m 41.454s,
        // -18 deg 53' 16.84".
        {"Meeus 33.a Venus", ExactBody::Venus, 2448976.5, Hours(21, 4, 41.454), Degrees(-1, 18, 53, 16.84), 0.0, 2.0},
    };
    for (const Case& c : cases) {
        double ra = 0.0, dec = 0.0, distance = 0.0;
        ExactPlace(c.body, c.jdTt, ExactFrame::TrueOfDate, nullptr, ra, dec, distance);
        EXPECT_LT(SeparationArcsec(ra, dec, c.raDegrees, c.decDegrees), c.toleranceArcsec) << c.source;
        if (c.distanceAu > 0.0) {
            // The published distances to their last digit: 0.1 km for the Moon, 10 km for the Sun.
            EXPECT_NEAR(distance * 149597870.7, c.distanceAu * 149597870.7, c.body == ExactBody::Moon ? 0.2 : 10.0)
                << c.source;
        }
    }
}

// The frames: the place of J2000.0 and the mean place of date lie apart by the precession
// between (50.3" a year along the ecliptic, about 10' for Venus in 1992); the true place lies
// within the nutation (below 20") of the mean one.
TEST(ExactPlace, TheFramesLieApartByPrecessionAndNutation)
{
    const double jdTt = 2448976.5; // 1992 December 20.0 TD
    double raJ2000, decJ2000, raMean, decMean, raTrue, decTrue, distance;
    ExactPlace(ExactBody::Venus, jdTt, ExactFrame::J2000, nullptr, raJ2000, decJ2000, distance);
    ExactPlace(ExactBody::Venus, jdTt, ExactFrame::MeanOfDate, nullptr, raMean, decMean, distance);
    ExactPlace(ExactBody::Venus, jdTt, ExactFrame::TrueOfDate, nullptr, raTrue, decTrue, distance);
    const double precession = SeparationArcsec(raJ2000, decJ2000, raMean, decMean);
    EXPECT_NEAR(precession, 7.02 * 50.29, 60.0);
    const double nutation = SeparationArcsec(raMean, decMean, raTrue, decTrue);
    EXPECT_GT(nutation, 1.0);
    EXPECT_LT(nutation, 20.0);
}

// The Moon seen from a place on the Earth: the parallax lowers it towards the horizon by up to
// its horizontal parallax (57', Meeus ch. 40); at the sub-lunar point there is none.
TEST(ExactPlace, TheMoonsParallaxSeenFromAPlace)
{
    const double jdTt = 2448724.5;
    double ra, dec, distance;
    ExactPlace(ExactBody::Moon, jdTt, ExactFrame::J2000, nullptr, ra, dec, distance);
    // The horizontal parallax from the geocentric distance: sin p = 6378.14 km / distance.
    const double parallaxArcsec = std::asin(6378.14 / (distance * 149597870.7)) / kRad * 3600.0;
    EXPECT_NEAR(parallaxArcsec / 60.0, 59.5, 0.5); // Meeus 47.a: pi = 0.991990 deg
    // Two places on the equator a quarter turn of longitude apart see the Moon shifted by
    // nearly the horizontal parallax (one of them has it near the horizon, or both at 45 deg).
    double shiftSum = 0.0;
    for (double longitude : {0.0, 90.0, 180.0, 270.0}) {
        EarthPlace place;
        place.eastLongitudeDegrees = longitude;
        double raTopo, decTopo, distanceTopo;
        ExactPlace(ExactBody::Moon, jdTt, ExactFrame::J2000, &place, raTopo, decTopo, distanceTopo);
        const double shift = SeparationArcsec(ra, dec, raTopo, decTopo);
        EXPECT_LT(shift, parallaxArcsec * 1.01) << longitude;
        shiftSum += shift;
    }
    // Over four places round the equator the shifts add up to more than twice the parallax
    // (each is parallax * sine of the zenith distance; the sines of a quarter-turn set add up
    // to at least two for a body near the equator).
    EXPECT_GT(shiftSum, 1.9 * parallaxArcsec);
}

// Delta T against the published values of the table by F. Espenak (NASA, "Historical Values
// of Delta T", after Morrison and Stephenson 2004 and the Astronomical Almanac), which the
// polynomials are fitted to: 1700: 9 s, 1800: 14 s, 1900: -3 s, 1950: 29 s (the table's
// 29.1), 1980: 50.5 s, 2000: 63.8 s. The table's seconds are rounded for the older years.
TEST(DeltaT, MeetsThePublishedTable)
{
    struct Case { double year, seconds, tolerance; };
    const Case cases[] = {{1700.0, 9.0, 1.0},  {1800.0, 14.0, 1.0},  {1900.0, -3.0, 1.0},
                          {1950.0, 29.1, 0.5}, {1980.0, 50.5, 0.5}, {2000.0, 63.8, 0.5}};
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
    // Terrestrial Time runs ahead of Universal Time by Delta T.
    EXPECT_NEAR((TerrestrialTimeOf(2451545.0) - 2451545.0) * 86400.0, DeltaTSeconds(2000.0), 0.01);
}

// Delta T observed: the Astronomical Almanac's table (as J. Meeus, Astronomical Algorithms, 2nd
// ed. 1998, table 10.A, reprints it: 1960 33.2 s, 1970 40.2 s, 1990 56.9 s) and the U.S. Naval
// Observatory's / IERS's values of TT - UT1 at the beginning of the year (maia.usno.navy.mil,
// "deltat.data": 2000.0 63.83 s, 2010.0 66.07 s, 2016.0 68.10 s, 2020.0 69.36 s, 2023.0 69.20 s).
// Half a second is the tolerance: a polynomial fitted before 2006 stands 2 s high in 2020.
TEST(DeltaT, MeetsTheObservedValues)
{
    struct Case { double year, seconds, tolerance; };
    const Case cases[] = {{1960.0, 33.2, 0.1},  {1970.0, 40.2, 0.1},  {1990.0, 56.9, 0.1},
                          {2000.0, 63.83, 0.05}, {2010.0, 66.07, 0.05}, {2016.0, 68.10, 0.05},
                          {2020.0, 69.36, 0.05}, {2023.0, 69.20, 0.05}};
    for (const Case& c : cases)
        EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
    // Between the yearly values and across the joins of the table it runs without a jump
    // (a tenth of a second at the join of 1955, where the older polynomial meets the table).
    for (double year : {1955.0, 2026.0}) {
        EXPECT_NEAR(DeltaTSeconds(year - 1e-6), DeltaTSeconds(year + 1e-6), 0.1) << year;
    }
    for (double year = 1950.0; year < 2100.0; year += 0.25)
        EXPECT_LT(std::fabs(DeltaTSeconds(year + 0.25) - DeltaTSeconds(year)), 0.5) << year;
    // After the table it rises slowly from today's 69 s: a few seconds a decade, not the
    // 0.5 .. 1.3 s a year of the older extrapolations (which reach 190 s by 2095).
    EXPECT_GT(DeltaTSeconds(2050.0), 69.0);
    EXPECT_LT(DeltaTSeconds(2050.0), 80.0);
    EXPECT_LT(DeltaTSeconds(2095.0), 100.0);
}

// The astrometric place carries no aberration: for the Sun, always 90 deg from the direction
// the Earth moves in, it lies from the apparent place (on the same axes) by the constant of
// aberration, 20.49552" (J. Meeus, Astronomical Algorithms, 2nd ed. 1998, chapter 23), times
// 1 + e cos(true anomaly) for the orbit's speed (e = 0.0167): 20.15" .. 20.85".
TEST(AstrometricPlace, TheSunLiesTheAberrationFromItsApparentPlace)
{
    for (double jdTt : {2448908.5, 2451545.0, 2451730.0, 2461391.5}) {
        double ra, dec, distance, raApparent, decApparent, distanceApparent;
        AstrometricPlace(ExactBody::Sun, jdTt, nullptr, ra, dec, distance);
        ExactPlace(ExactBody::Sun, jdTt, ExactFrame::J2000, nullptr, raApparent, decApparent, distanceApparent);
        const double shift = SeparationArcsec(ra, dec, raApparent, decApparent);
        EXPECT_GT(shift, 20.1) << jdTt;
        EXPECT_LT(shift, 20.9) << jdTt;
        EXPECT_DOUBLE_EQ(distance, distanceApparent);
    }
}

// A body's astrometric place made apparent as a star's is (the Sun's deflection, aberration,
// precession and nutation) meets the almanac's apparent place: Meeus's examples 47.a (the Moon,
// 1992 April 12.0 TD, 134.688470 deg, +13.768368 deg) and 33.a (Venus, 1992 December 20.0 TD,
// 21h 04m 41.454s, -18 deg 53' 16.84"). A Moon without the Earth's drift in its light time
// stands 20" off; a place aberrated twice, 20" too.
TEST(AstrometricPlace, MadeApparentMeetsPublishedApparentPlaces)
{
    struct Case {
        const char* source;
        ExactBody body;
        double jdTt, raDegrees, decDegrees, toleranceArcsec;
    };
    const Case cases[] = {
        {"Meeus 47.a Moon", ExactBody::Moon, 2448724.5, 134.688470, 13.768368, 1.0},
        {"Meeus 33.a Venus", ExactBody::Venus, 2448976.5, Hours(21, 4, 41.454), Degrees(-1, 18, 53, 16.84), 2.0},
    };
    for (const Case& c : cases) {
        double ra, dec, distance, raDate, decDate;
        AstrometricPlace(c.body, c.jdTt, nullptr, ra, dec, distance);
        ApparentFromAstrometric(ra, dec, c.jdTt, raDate, decDate);
        EXPECT_LT(SeparationArcsec(raDate, decDate, c.raDegrees, c.decDegrees), c.toleranceArcsec) << c.source;
    }
}

// A star's apparent place, both ways: J. Meeus, Astronomical Algorithms (2nd ed., 1998), example
// 23.a, theta Persei on 2028 November 13.19 TD: its J2000.0 place with the proper motion to the
// date (example 21.b: 2h 44m 12.975s, +49 deg 13' 39.90") has the apparent place 2h 46m 14.390s,
// +49 deg 21' 07.45" (nutation 15.8" and 6.2", aberration 30.0" and 6.7" in right ascension and
// declination). Meeus's method is good to some 0.1"; the mean place, without nutation or
// aberration, lies 46" away.
TEST(ApparentPlace, AStarBothWaysAgainstMeeus)
{
    const double jdTt = 2462088.69;
    const double ra2000 = Hours(2, 44, 12.975), dec2000 = Degrees(1, 49, 13, 39.90);
    const double raDate = Hours(2, 46, 14.390), decDate = Degrees(1, 49, 21, 7.45);
    double ra, dec;
    ApparentFromAstrometric(ra2000, dec2000, jdTt, ra, dec);
    EXPECT_LT(SeparationArcsec(ra, dec, raDate, decDate), 0.3);
    AstrometricFromApparent(raDate, decDate, jdTt, ra, dec);
    EXPECT_LT(SeparationArcsec(ra, dec, ra2000, dec2000), 0.3);
    // There and back to within a microarcsecond, the right ascension in [0, 360).
    for (const double raStart : {0.0, 359.9999, 180.0}) {
        double raThere, decThere, raBack, decBack;
        ApparentFromAstrometric(raStart, -60.0, jdTt, raThere, decThere);
        AstrometricFromApparent(raThere, decThere, jdTt, raBack, decBack);
        EXPECT_LT(SeparationArcsec(raBack, decBack, raStart, -60.0), 1e-6);
        EXPECT_GE(raThere, 0.0);
        EXPECT_LT(raThere, 360.0);
    }
}

// Greenwich apparent sidereal time: J. Meeus, Astronomical Algorithms (2nd ed., 1998), example
// 12.a, 1987 April 10, 0h UT: 13h 10m 46.1351s (the mean one 13h 10m 46.3668s, 3.5" apart).
TEST(ApparentSiderealTime, MeetsMeeus)
{
    const double jdUt = 2446895.5;
    const double jdTt = jdUt + 55.0 / 86400.0;
    EXPECT_NEAR(GreenwichApparentSiderealDegrees(jdUt, jdTt), Hours(13, 10, 46.1351), 0.005 * 15.0 / 3600.0);
}

} // namespace
