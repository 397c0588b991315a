// A mount's apparent place of date carried to the chart's frame and back, against a published
// apparent place; the refusal of a target below the horizon; the status line's words.
#include "core/mount_place.h"

#include "core/body_place.h"

#include "tests/support/sky_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

ChartState ChartOfYear(int year)
{
    ChartState state;
    state.precessionOn = true;
    state.chartYear = year;
    return state;
}

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), examples 21.b and 23.a: theta Persei, its
// J2000.0 place with the proper motion to the date applied, and its apparent place of 2028
// November 13.19 TD (the mean place of date, 2h 46m 11.331s, +49 deg 20' 54.54", lies 46" from
// it: nutation and aberration). UT is TD less Delta T (some 70 s), which moves the apparent
// place by a thousandth of a second of arc.
constexpr double kMeeusJd = 2462088.69 - 70.0 / 86400.0;
const double kThetaPerseiRa2000 = Hours(2, 44, 12.975), kThetaPerseiDec2000 = Degrees(49, 13, 39.90);
const double kThetaPerseiRaDate = Hours(2, 46, 14.390), kThetaPerseiDecDate = Degrees(49, 21, 7.45);

// A mount is sent, and reports, the apparent place of date: the star both ways, drawn on the
// chart of the year 2000 and on the catalogue's 2004.0 (the J2000.0 place carried there as the
// chart carries the bodies).
TEST(MountPlace, SendsAndReadsThePublishedApparentPlace)
{
    ChartState catalogue;
    double raCatalogue = kThetaPerseiRa2000 * 15.0, decCatalogue = kThetaPerseiDec2000;
    CarryToChartFrame(catalogue, 0.0, raCatalogue, decCatalogue);
    struct Case {
        const char* frame;
        ChartState state;
        double raHours, decDegrees;
    };
    const Case cases[] = {{"2000", ChartOfYear(2000), kThetaPerseiRa2000, kThetaPerseiDec2000},
                          {"2004.0", catalogue, raCatalogue / 15.0, decCatalogue}};
    for (const Case& c : cases) {
        double ra, dec;
        ChartToDate(c.state, kMeeusJd, c.raHours, c.decDegrees, ra, dec);
        EXPECT_LT(SeparationArcsec(ra, dec, kThetaPerseiRaDate, kThetaPerseiDecDate), 0.5) << c.frame;
        DateToChart(c.state, kMeeusJd, kThetaPerseiRaDate, kThetaPerseiDecDate, ra, dec);
        EXPECT_LT(SeparationArcsec(ra, dec, c.raHours, c.decDegrees), 0.5) << c.frame;
    }
}

TEST(MountPlace, GoesToTheChartAndBackInEveryFrame)
{
    struct Case {
        ChartState state;
        double jd, raHours, decDegrees;
    };
    ChartState catalogue; // the catalogue's 2004.0
    const Case cases[] = {
        {catalogue, 2461000.5, 5.919, 7.407},      // Betelgeuse's place, 2025
        {catalogue, 2451545.0, 23.99, -89.9},     // by the south pole, on the last hour
        {catalogue, 2488070.5, 0.0, 89.99},       // by the north pole, 2100
        {ChartOfYear(1600), 2461000.5, 12.3, -30.0},
        {ChartOfYear(-3000), 2299160.5, 18.6, 38.8},
    };
    for (const Case& c : cases) {
        double raChart, decChart, ra, dec;
        DateToChart(c.state, c.jd, c.raHours, c.decDegrees, raChart, decChart);
        ChartToDate(c.state, c.jd, raChart, decChart, ra, dec);
        EXPECT_LT(SeparationArcsec(ra, dec, c.raHours, c.decDegrees), 1e-6) << c.raHours << " " << c.decDegrees;
        EXPECT_GE(raChart, 0.0);
        EXPECT_LT(raChart, 24.0);
    }
    // The chart's frame is the catalogue's 2004.0: an apparent place of 2004.0 moves by its
    // nutation and aberration only (below 20" and 21"); one of 2104.0 also turns back about the
    // ecliptic's pole by a century's general precession in longitude, 5029.1" (Lieske et al.
    // 1977), times the cosine of its ecliptic latitude (here 20 deg - 23.44 deg at the
    // solstitial colure).
    double ra, dec;
    DateToChart(catalogue, 2451545.0 + 0.04 * 36525.0, 6.0, 20.0, ra, dec);
    EXPECT_LT(SeparationArcsec(ra, dec, 6.0, 20.0), 41.0);
    DateToChart(catalogue, 2451545.0 + 1.04 * 36525.0, 6.0, 20.0, ra, dec);
    EXPECT_NEAR(SeparationArcsec(ra, dec, 6.0, 20.0), 5029.1 * std::cos(3.44 * kRad), 41.0);
}

TEST(MountPlace, RefusesTargetsBelowTheHorizonOnlyWithALocation)
{
    ObserverSettings berlin;
    berlin.located = true;
    berlin.latitude = 52.5;
    berlin.longitude = 13.4;
    ObserverSettings nowhere = berlin;
    nowhere.located = false;
    const double jd = 2461027.3; // any instant: the cases hold all day
    struct Case {
        const ObserverSettings* observer;
        double raHours, decDegrees;
        bool refused;
    };
    const Case cases[] = {
        {&berlin, 3.0, -60.0, true},    // never rises at 52.5 N: culminates at -22.5 deg
        {&berlin, 15.0, -40.0, true},   // culminates at -2.5 deg
        {&berlin, 9.0, 60.0, false},    // circumpolar: never lower than 22.5 deg
        {&berlin, 0.0, 90.0, false},    // the pole, at the latitude's height
        {&nowhere, 3.0, -60.0, false},  // no location, nothing refused
    };
    for (const Case& c : cases)
        EXPECT_EQ(TargetBelowHorizon(*c.observer, jd, c.raHours, c.decDegrees), c.refused) << c.decDegrees;
    EXPECT_NEAR(AltitudeOfDate(berlin, jd, 1.0, 90.0), 52.5, 1e-9);
    EXPECT_EQ(BelowHorizonQuestion("Canopus", -37.4), "„Canopus“ steht unter dem Horizont (Höhe -37°). Trotzdem schwenken?");
    // The chart at another moment: the question says the mount is asked about now.
    EXPECT_EQ(BelowHorizonQuestion("Canopus", -37.6, "08:11"),
              "„Canopus“ steht jetzt, 08:11, unter dem Horizont (Höhe -38°). Trotzdem schwenken?");
}

TEST(MountPlace, OnlyPossiblePlacesAreTakenFromAMount)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double raHours, decDegrees;
        bool possible;
    };
    const Case cases[] = {
        {5.5, -12.25, true}, {0.0, -90.0, true},  {24.0, 90.0, true},   // the edges of the sky
        {nan, 10.0, false},  {5.0, nan, false},   {inf, 10.0, false},   {5.0, -inf, false},
        {1e308, 0.0, false}, {0.0, -1e308, false}, {25.0, 0.0, false},  {-0.001, 0.0, false},
        {5.0, 91.0, false},  {5.0, -100.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PossibleMountPlace(c.raHours, c.decDegrees), c.possible) << c.raHours << " " << c.decDegrees;
}

TEST(MountPlace, StatusTextNamesThePlaceAndWithALocationAltitudeAndAzimuth)
{
    ObserverSettings equator;
    equator.located = true;
    equator.latitude = 0.0;
    equator.longitude = 0.0;
    ObserverSettings nowhere;
    const double jd = 2451545.0;
    EXPECT_EQ(MountStatusText(nowhere, jd, 5.5, -12.25, ""), "Teleskop: 5h30'0\", -12°15'0\"");
    EXPECT_EQ(MountStatusText(nowhere, jd, 5.5, -12.25, "schwenkt"), "Teleskop: 5h30'0\", -12°15'0\" – schwenkt");
    // On the equator the celestial pole lies on the northern horizon.
    EXPECT_EQ(MountStatusText(equator, jd, 7.0, 90.0, ""), "Teleskop: 7h0'0\", 90°0'0\", Höhe 0°, Azimut 0°");
}

} // namespace
