// The observer: sidereal time against published values, altitude and azimuth against a
// published example and the pole star, the zenith in the chart's equinox, the chart instant
// with a zone's offset, the animation that follows the zenith, the places and the status line.
#include "astro/precession.h"
#include "core/apparent_place.h"
#include "core/calendar.h"
#include "core/chart_instant.h"
#include "core/chart_state.h"
#include "core/observer.h"
#include "core/places.h"
#include "core/status_line.h"
#include "core/time_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr double kDeg = 0.017453292519943295769;

double Hms(double h, double m, double s) { return h + m / 60.0 + s / 3600.0; }
double Dms(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

// The angle between two directions, degrees.
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1 * kDeg) * std::sin(dec2 * kDeg)
        + std::cos(dec1 * kDeg) * std::cos(dec2 * kDeg) * std::cos((ra1 - ra2) * kDeg);
    return std::acos(std::min(1.0, std::max(-1.0, c))) / kDeg;
}

TEST(SiderealTime, GreenwichMeanSiderealTimeAgainstPublishedValues)
{
    // Published Greenwich mean sidereal times, in hours:
    // - 1987 April 10, 0 h and 19:21 UT: Meeus, Astronomical Algorithms (1991), examples 12.a
    //   and 12.b: 13h10m46.3668s and 8h34m57.0896s;
    // - 0 h UT on "January 0" (31 December of the year before) of 1999, 2001, 2005, 2008 and
    //   2010: the constant G of The Astronomical Almanac, page B8, as tabulated in the notes
    //   "Formula for Greenwich Sidereal Time" of the University of Maryland course ASTR 310.
    struct Case {
        int year, month, day;
        double hourUt;
        double gmstHours;
    };
    const Case cases[] = {
        {1987, 4, 10, 0.0, Hms(13, 10, 46.3668)},
        {1987, 4, 10, Hms(19, 21, 0), Hms(8, 34, 57.0896)},
        {1998, 12, 31, 0.0, 6.6147239},
        {2000, 12, 31, 0.0, 6.6486056},
        {2004, 12, 31, 0.0, 6.6506591},
        {2007, 12, 31, 0.0, 6.6029168},
        {2009, 12, 31, 0.0, 6.6367984},
    };
    for (const Case& c : cases) {
        const double jd = JulianDayFromDate(c.year, c.month, c.day) + c.hourUt / 24.0;
        // 0.005 s of time
        EXPECT_NEAR(LocalMeanSiderealTime(jd, 0.0) / 15.0, c.gmstHours, 0.005 / 3600.0)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SiderealTime, AddsTheEastLongitudeAndStaysInOneTurn)
{
    const double jd = JulianDayFromDate(1987, 4, 10); // GMST 197.693195 deg
    const double gmst = LocalMeanSiderealTime(jd, 0.0);
    EXPECT_NEAR(LocalMeanSiderealTime(jd, 13.40), gmst + 13.40, 1e-9);
    EXPECT_NEAR(LocalMeanSiderealTime(jd, -77.0656), gmst - 77.0656, 1e-9);
    EXPECT_NEAR(LocalMeanSiderealTime(jd, 170.0), gmst + 170.0 - 360.0, 1e-9);
    EXPECT_NEAR(LocalMeanSiderealTime(jd, -180.0), gmst - 180.0, 1e-9);
    // Far from 2000 the value keeps its range.
    for (double far : {0.0, 625000.5, 5000000.25}) {
        const double lst = LocalMeanSiderealTime(far, -13.0);
        EXPECT_GE(lst, 0.0);
        EXPECT_LT(lst, 360.0);
    }
    // One sidereal day later the sky stands where it stood.
    EXPECT_NEAR(LocalMeanSiderealTime(jd + 0.99726957, 8.0), LocalMeanSiderealTime(jd, 8.0), 2e-4);
}

TEST(HorizontalPosition, MatchesThePublishedExampleOfVenusAtWashington)
{
    // Meeus, Astronomical Algorithms (1991), example 13.b: Venus on 1987 April 10 at 19:21 UT
    // from the U.S. Naval Observatory (latitude +38°55'17"): right ascension 23h09m16.641s,
    // declination -6°43'11.61", hour angle 64.352133 deg; altitude 15.1249 deg and azimuth
    // 68.0337 deg counted from the south westwards, that is 248.0337 deg from the north eastwards.
    const double ra = Hms(23, 9, 16.641) * 15.0;
    const double dec = -Dms(6, 43, 11.61);
    double alt = 0, az = 0;
    HorizontalPosition(ra + 64.352133, Dms(38, 55, 17), ra, dec, alt, az);
    EXPECT_NEAR(alt, 15.1249, 1e-4);
    EXPECT_NEAR(az, 248.0337, 1e-4);
}

TEST(HorizontalPosition, PoleAndPolarisAtLatitude52AndAHalf)
{
    // The celestial pole stands at the latitude, due north, whatever the sidereal time.
    for (double lst : {0.0, 37.5, 180.0, 299.9}) {
        double alt = 0, az = 0;
        HorizontalPosition(lst, 52.5, 123.0, 90.0, alt, az);
        EXPECT_NEAR(alt, 52.5, 1e-9) << lst;
        EXPECT_NEAR(std::fmod(az + 180.0, 360.0) - 180.0, 0.0, 1e-6) << lst;
    }
    // Polaris (J2000: 2h31m49.09s, +89°15'50.8") is 0.736 deg from the pole. Its altitude is
    // the latitude, to within a few arc minutes, only near its elongations (hour angle +-6 h),
    // where it stands 1.2 deg east or west of north; at the culminations it is 0.736 deg above
    // or below the pole, due north.
    const double ra = Hms(2, 31, 49.09) * 15.0;
    const double dec = Dms(89, 15, 50.8);
    const double p = 90.0 - dec;
    struct Case {
        double hourAngle;
        double altitude, altitudeTolerance;
        double azimuth, azimuthTolerance;
    };
    const Case cases[] = {
        {-90.0, 52.5, 3.0 / 60.0, 1.21, 0.02},   // eastern elongation
        {90.0, 52.5, 3.0 / 60.0, 358.79, 0.02},  // western elongation
        {0.0, 52.5 + p, 1e-9, 0.0, 1e-9},         // upper culmination
        {180.0, 52.5 - p, 1e-9, 0.0, 1e-9},       // lower culmination
    };
    for (const Case& c : cases) {
        double alt = 0, az = 0;
        HorizontalPosition(ra + c.hourAngle, 52.5, ra, dec, alt, az);
        EXPECT_NEAR(alt, c.altitude, c.altitudeTolerance) << c.hourAngle;
        EXPECT_NEAR(std::fmod(az - c.azimuth + 540.0, 360.0) - 180.0, 0.0, c.azimuthTolerance) << c.hourAngle;
    }
}

TEST(HorizontalPosition, CardinalDirectionsAndTheInverse)
{
    // At latitude phi and sidereal time lst the horizon's north point is the equatorial point
    // (lst + 180, 90 - phi), the east point (lst + 90, 0), the south point (lst, phi - 90), the
    // west point (lst - 90, 0), and the zenith (lst, phi).
    const double lst = 100.0, phi = 48.14;
    struct Case {
        double ra, dec, altitude, azimuth;
    };
    const Case cases[] = {
        {lst + 180.0, 90.0 - phi, 0.0, 0.0},
        {lst + 90.0, 0.0, 0.0, 90.0},
        {lst, phi - 90.0, 0.0, 180.0},
        {lst - 90.0, 0.0, 0.0, 270.0},
        {lst, phi, 90.0, 0.0},
    };
    for (const Case& c : cases) {
        double alt = 0, az = 0;
        HorizontalPosition(lst, phi, c.ra, c.dec, alt, az);
        EXPECT_NEAR(alt, c.altitude, 1e-9) << c.azimuth;
        if (c.altitude < 90.0) {
            EXPECT_NEAR(az, c.azimuth, 1e-9) << c.azimuth;
        }
        EXPECT_GE(az, 0.0);
        EXPECT_LT(az, 360.0);
    }
    // EquatorialPosition inverts HorizontalPosition, in both hemispheres.
    for (double latitude : {52.5, -33.9, 0.0}) {
        for (double az : {0.0, 45.0, 135.0, 222.2, 359.0}) {
            for (double alt : {-30.0, 0.0, 12.5, 80.0}) {
                double ra = 0, dec = 0, alt2 = 0, az2 = 0;
                EquatorialPosition(lst, latitude, alt, az, ra, dec);
                EXPECT_GE(ra, 0.0);
                EXPECT_LT(ra, 360.0);
                HorizontalPosition(lst, latitude, ra, dec, alt2, az2);
                EXPECT_NEAR(alt2, alt, 1e-9);
                EXPECT_NEAR(std::fmod(az2 - az + 540.0, 360.0) - 180.0, 0.0, 1e-9);
            }
        }
    }
}

TEST(ChartEquinox, TheZenithOfDateIsCarriedToTheCatalogueOrTheChartYear)
{
    ChartState state;
    state.observer.located = true;
    state.observer.latitude = 52.52;
    state.observer.longitude = 13.40;

    // J2000.0 itself with the chart drawn for the year 2000: no precession at all.
    const double j2000 = 2451545.0;
    state.precessionOn = true;
    state.chartYear = 2000;
    EXPECT_EQ(ChartEquinoxCenturies(state), 0.0);
    double ra = 0, dec = 0;
    ZenithInChart(state, j2000, ra, dec);
    EXPECT_NEAR(ra, LocalMeanSiderealTime(j2000, 13.40), 1e-9);
    EXPECT_NEAR(dec, 52.52, 1e-9);

    // Twenty-four years later on the catalogue's equinox (2004.0): the zenith of date carried
    // back by the precession of 20 years, which the catalogue's own routine confirms when its
    // chart year is the date's (both turn positions between 2004.0 and the date).
    state.precessionOn = false;
    EXPECT_EQ(ChartEquinoxCenturies(state), 0.04);
    const double jd = JulianDayFromDate(2024, 1, 1); // 2024.0 to within a day
    ZenithInChart(state, jd, ra, dec);
    const double lst = LocalMeanSiderealTime(jd, 13.40);
    double decRad = dec * kDeg, raRad = ra * kDeg;
    PrecessToChartYear(decRad, raRad, 2024);
    EXPECT_LT(Separation(raRad / kDeg, decRad / kDeg, lst, 52.52), 0.002);
    EXPECT_GT(Separation(ra, dec, lst, 52.52), 0.2); // 20 years of precession: about 0.28 deg

    // The altitude is reckoned from the apparent place of date (nutation and aberration), the
    // drawn zenith and the mean pole of date from the mean equator: the zenith stands within
    // 40" of altitude 90, the mean pole within 40" of the latitude, due north.
    double alt = 0, az = 0;
    ChartPointHorizontal(state, jd, ra, dec, alt, az);
    EXPECT_NEAR(alt, 90.0, 40.0 / 3600.0);
    double x = 0, y = 0, z = 1;
    ApplyMatrix(DateToChartMatrix(state, jd), x, y, z);
    ChartPointHorizontal(state, jd, std::atan2(y, x) / kDeg, std::asin(z) / kDeg, alt, az);
    EXPECT_NEAR(alt, 52.52, 40.0 / 3600.0);
    EXPECT_NEAR(std::fmod(az + 180.0, 360.0) - 180.0, 0.0, 40.0 / 3600.0 / std::cos(52.52 * kDeg));
}

TEST(ChartInstantInZoneTime, TheZonesOffsetTurnsTheClockIntoUniversalTime)
{
    ChartState state;
    state.dateYear = 2024;
    state.dateMonth = 12;
    state.dateDay = 21;
    const double day = JulianDayFromDate(2024, 12, 21);
    struct Case {
        int hour, minute, offsetMinutes;
        double expected;
    };
    const Case cases[] = {
        {21, 0, 60, day + 20 / 24.0},           // CET
        {21, 0, 120, day + 19 / 24.0},          // CEST
        {0, 30, 120, day - 1.5 / 24.0},         // the UT date is the day before
        {22, 15, -300, day + 1 + 3.25 / 24.0},  // New York in winter: the UT date is the day after
        {14, 37, 0, day + 14 / 24.0 + 37 / 1440.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ChartInstantAt(state, c.hour, c.minute, c.offsetMinutes), c.expected, 1e-9) << c.offsetMinutes;
    // Without an offset nothing changes, to the last bit.
    EXPECT_EQ(ChartInstantAt(state, 14, 37, 0), ChartInstantAt(state, 14, 37));
    EXPECT_EQ(ClockInstantAt(state, 14, 37, 0), ClockInstantAt(state, 14, 37));
    state.timeOffset = 2.5;
    EXPECT_NEAR(ChartInstantAt(state, 21, 0, 60), day + 20 / 24.0 + 2.5, 1e-9);
    EXPECT_NEAR(ClockInstantAt(state, 21, 0, 60), day + 20 / 24.0, 1e-9);
}

TEST(FollowZenith, TheAnimationKeepsTheZenithAtTheCentreOnlyForALocatedObserver)
{
    ChartState state;
    state.dateYear = 2024;
    state.dateMonth = 12;
    state.dateDay = 21;
    state.followTarget = 16; // "Zentrum unbew."
    state.centreRa = 10.0;
    state.centreDec = 20.0;
    state.observer.followZenith = true; // but no location: the follow box rules
    AdvanceAnimation(state, 21, 0, 60);
    EXPECT_EQ(state.centreRa, 10.0);
    EXPECT_EQ(state.centreDec, 20.0);

    state.observer.located = true;
    state.observer.latitude = 52.52;
    state.observer.longitude = 13.40;
    for (int tick = 0; tick < 3; ++tick) {
        const double jd = AdvanceAnimation(state, 21, 0, 60);
        double ra = 0, dec = 0;
        ZenithInChart(state, jd, ra, dec);
        EXPECT_EQ(state.centreRa, ra);
        EXPECT_EQ(state.centreDec, dec);
        EXPECT_NEAR(jd, JulianDayFromDate(2024, 12, 21) + 20 / 24.0 + state.timeOffset, 1e-9);
    }
}

TEST(Places, TheListSuggestsThePlaceOfTheComputersZone)
{
    const auto& places = Places();
    ASSERT_GT(places.size(), 60u);
    for (const Place& p : places) {
        EXPECT_GE(p.latitude, -90.0) << p.name;
        EXPECT_LE(p.latitude, 90.0) << p.name;
        EXPECT_GE(p.longitude, -180.0) << p.name;
        EXPECT_LE(p.longitude, 180.0) << p.name;
        EXPECT_EQ(PlaceIndexByName(p.name) >= 0, true) << p.name;
    }
    const std::pair<const char*, const char*> suggested[] = {
        {"Europe/Berlin", "Berlin"}, {"Europe/Vienna", "Wien"}, {"Europe/Zurich", "Bern"},
        {"Europe/London", "London"}, {"Asia/Tokyo", "Tokio"},
    };
    for (const auto& [zone, name] : suggested) {
        const int i = SuggestedPlaceIndex(zone);
        ASSERT_GE(i, 0) << zone;
        EXPECT_STREQ(places[static_cast<std::size_t>(i)].name, name);
    }
    EXPECT_EQ(SuggestedPlaceIndex("Etc/UTC"), -1);
    EXPECT_EQ(SuggestedPlaceIndex(""), -1);
    EXPECT_EQ(PlaceIndexByName("berlin"), PlaceIndexByName("Berlin"));
    EXPECT_EQ(PlaceIndexByName("MüNCHEN"), PlaceIndexByName("München"));
    EXPECT_EQ(PlaceIndexByName("Atlantis"), -1);
}

// A change of place takes name, zone and coordinates and leaves the switches alone; the first
// location turns the true time on, no location clears the record.
TEST(ObserverRecord, ANewPlaceKeepsTheSwitchesAndNoPlaceClearsThem)
{
    ObserverSettings sydney;
    sydney.located = true;
    sydney.zoneId = "Australia/Sydney";
    sydney.latitude = -33.87;
    sydney.longitude = 151.21;
    const ObserverSettings berlin = PlaceLocation(PlaceIndexByName("Berlin"));
    ASSERT_TRUE(berlin.located);
    EXPECT_EQ(berlin.placeName, "Berlin");
    EXPECT_EQ(berlin.zoneId, "Europe/Berlin");

    ObserverSettings record;
    SetObserverPlace(record, sydney);
    EXPECT_TRUE(record.located && record.trueTime);
    EXPECT_FALSE(record.showHorizon || record.followZenith);
    EXPECT_EQ(record.zoneId, "Australia/Sydney");
    EXPECT_EQ(LocationLabel(record), "33°52'12\" S, 151°12'36\" O");

    record.trueTime = false;
    record.showHorizon = record.followZenith = true;
    SetObserverPlace(record, berlin);
    EXPECT_FALSE(record.trueTime); // switched off by hand, it stays off
    EXPECT_TRUE(record.showHorizon && record.followZenith);
    EXPECT_EQ(record.placeName, "Berlin");
    EXPECT_EQ(record.zoneId, "Europe/Berlin");
    EXPECT_EQ(record.latitude, berlin.latitude);
    EXPECT_EQ(LocationLabel(record), "Berlin");

    SetObserverPlace(record, SuggestedLocation("Europe/Vienna")); // a suggestion is no location
    EXPECT_FALSE(record.located || record.trueTime || record.showHorizon || record.followZenith);
    EXPECT_TRUE(record.placeName.empty() && record.zoneId.empty());
    EXPECT_EQ(SuggestedLocation("Europe/Vienna").placeName, "Wien");
}

TEST(StatusLineText, AddsAltitudeAndAzimuthForALocatedObserver)
{
    EXPECT_EQ(PointerHorizonText(12.5, 245.25), "  Höhe 12°30'0\"  Azimut 245°15'0\"");
    EXPECT_EQ(PointerHorizonText(-0.5, 0.0), "  Höhe -0°30'0\"  Azimut 0°0'0\"");
}
} // namespace
