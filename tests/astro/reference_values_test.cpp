// Every position routine against a table of reference values to about 1e-9.
//
// The tables in reference_tables.h come from a second, separate implementation of the same
// formulas and coefficient tables, written in Python from the published formulas and the
// published Sun and Pluto series tables (not from this C++ code):
//
//     python3 tools/astro_reference/reference_values.py > tests/astro/reference_tables.h
//
// The tolerances are far tighter than any model error, so a changed coefficient, a dropped
// series row or a left-out step shows up here even where the comparisons with an outside
// ephemeris in the other tests (tolerances of hundredths of a degree) stay green.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/ceres.h"
#include "astro/moon.h"
#include "astro/pluto_series.h"
#include "astro/precession.h"
#include "astro/sun_series.h"
#include "astro/planets.h"
#include "tests/astro/reference_tables.h"

namespace {

// Longitudes and right ascensions are compared as given: the series return 360 frac(...),
// so a longitude off by a whole turn is a fault too.
constexpr double kDegrees = 1e-9;      // degrees, hours, arc minutes, minutes of time
constexpr double kAstronomical = 1e-9; // AU (the Pluto distance is about 30 to 50 AU)
constexpr double kRadians = 1e-11;

TEST(ReferenceValues, SunSeries)
{
    for (const SeriesRow& row : kSunSeriesReference) {
        double l = 0.0, b = 0.0, r = 0.0;
        SunSeries(row.t, l, b, r);
        EXPECT_NEAR(l, row.l, kDegrees) << "T = " << row.t;
        EXPECT_NEAR(b, row.b, kDegrees) << "T = " << row.t;
        EXPECT_NEAR(r, row.r, kAstronomical) << "T = " << row.t;
    }
}

TEST(ReferenceValues, PlutoSeries)
{
    for (const SeriesRow& row : kPlutoSeriesReference) {
        double l = 0.0, b = 0.0, r = 0.0;
        PlutoSeries(row.t, l, b, r);
        EXPECT_NEAR(l, row.l, kDegrees) << "T = " << row.t;
        EXPECT_NEAR(b, row.b, kDegrees) << "T = " << row.t;
        EXPECT_NEAR(r, row.r, kAstronomical) << "T = " << row.t;
    }
}

TEST(ReferenceValues, PlanetPositionForEveryKey)
{
    for (const PlanetRow& row : kPlanetReference) {
        PlanetEphemeris record;  // zero-initialised: "Erde" leaves four fields at 0
        PlanetPosition(row.name, row.jd, record);
        const std::string where = std::string(row.name) + " at JD " + std::to_string(row.jd);
        EXPECT_NEAR(record.helioLongitude, row.helioLongitude, kDegrees) << where;
        EXPECT_EQ(record.raHours, row.raHours) << where;
        EXPECT_NEAR(record.raMinutes, row.raMinutes, kDegrees) << where;
        EXPECT_EQ(record.decDegrees, row.decDegrees) << where;
        EXPECT_NEAR(record.decMinutes, row.decMinutes, kDegrees) << where;
    }
}

TEST(ReferenceValues, MoonPosition)
{
    for (const EquatorialRow& row : kMoonReference) {
        double ra = 0.0, dec = 0.0;
        MoonPosition(row.jd, ra, dec);
        EXPECT_NEAR(ra, row.ra, kDegrees) << "JD " << row.jd;
        EXPECT_NEAR(dec, row.dec, kDegrees) << "JD " << row.jd;
    }
}

TEST(ReferenceValues, PlutoRaDec)
{
    for (const PlutoRow& row : kPlutoRaDecReference) {
        double ra = 0.0, dec = 0.0;
        PlutoRaDec(row.day, row.month, row.year, ra, dec);
        EXPECT_NEAR(ra, row.raDegrees, kDegrees) << row.day << "." << row.month << "." << row.year;
        EXPECT_NEAR(dec, row.decDegrees, kDegrees) << row.day << "." << row.month << "." << row.year;
    }
}

TEST(ReferenceValues, CeresPosition)
{
    for (const EquatorialRow& row : kCeresReference) {
        double raHours = 0.0, dec = 0.0;
        CeresPosition(row.jd, raHours, dec);
        EXPECT_NEAR(raHours, row.ra, kDegrees) << "JD " << row.jd;
        EXPECT_NEAR(dec, row.dec, kDegrees) << "JD " << row.jd;
    }
}

TEST(ReferenceValues, PrecessToChartYear)
{
    for (const PrecessionRow& row : kPrecessionReference) {
        double dec = row.decBefore, ra = row.raBefore;
        PrecessToChartYear(dec, ra, row.year);
        EXPECT_NEAR(dec, row.decAfter, kRadians) << "year " << row.year;
        EXPECT_NEAR(ra, row.raAfter, kRadians) << "year " << row.year;
    }
}

}  // namespace
