// The rows of the command line's ephemeris: the header and its columns, the apparent places of
// date against the book's worked examples, altitude and azimuth against a published example, and
// a night at München row by row against what the information boxes show for the same instant.
#include "catalogue/ngc_ic.h"
#include "core/angle_text.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/ephemeris.h"
#include "core/number_text.h"
#include "core/observer.h"
#include "core/places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

double Hours(double h, double m, double s) { return h + m / 60.0 + s / 3600.0; }
double Degrees(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

double SeparationArcsec(double raHours1, double dec1, double raHours2, double dec2)
{
    const double ra1 = raHours1 * 15.0, ra2 = raHours2 * 15.0;
    const double dx = std::cos(dec1 * kRad) * std::cos(ra1 * kRad) - std::cos(dec2 * kRad) * std::cos(ra2 * kRad);
    const double dy = std::cos(dec1 * kRad) * std::sin(ra1 * kRad) - std::cos(dec2 * kRad) * std::sin(ra2 * kRad);
    const double dz = std::sin(dec1 * kRad) - std::sin(dec2 * kRad);
    return 2.0 * std::asin(std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0) / kRad * 3600.0;
}

std::vector<std::string> Columns(const std::string& line)
{
    std::vector<std::string> columns;
    std::stringstream in(line);
    for (std::string column; std::getline(in, column, '\t');)
        columns.push_back(column);
    return columns;
}

const SkySearch& Search()
{
    static const CatalogueLists lists = [] {
        CatalogueLists l;
        LoadStartupCatalogues(l);
        return l;
    }();
    static const SkySearch search(lists, BuiltInNgcIcLines());
    return search;
}

SearchHit BodyHit(Body body)
{
    SearchHit hit;
    hit.kind = SearchKind::Body;
    hit.body = body;
    hit.label = BodyName(body);
    return hit;
}

// A place on the catalogue's equinox 2004.0 from one on J2000.0, by the rigorous precession of
// J. Meeus, Astronomical Algorithms (2nd ed., 1998), formulas 21.2 to 21.4 (IAU 1976), hours and
// degrees.
void MeeusPrecessionTo2004(double& raHours, double& decDegrees)
{
    const double t = 0.04;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) / 3600.0;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) / 3600.0;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) / 3600.0;
    const double a0 = raHours * 15.0 * kRad, d0 = decDegrees * kRad;
    const double a = std::cos(d0) * std::sin(a0 + zeta * kRad);
    const double b = std::cos(theta * kRad) * std::cos(d0) * std::cos(a0 + zeta * kRad) - std::sin(theta * kRad) * std::sin(d0);
    const double c = std::sin(theta * kRad) * std::cos(d0) * std::cos(a0 + zeta * kRad) + std::cos(theta * kRad) * std::sin(d0);
    raHours = std::fmod(std::atan2(a, b) / kRad + z + 360.0, 360.0) / 15.0;
    decDegrees = std::asin(c) / kRad;
}

TEST(Ephemeris, HeaderAndColumnsAreFixed)
{
    EXPECT_STREQ(EphemerisHeader(), "object\tra_h\tdec_deg\tra_date_h\tdec_date_deg\talt_deg\taz_deg\tmag\tdistance_au\t"
                                    "rise\ttransit\tset\tinstant");
    EphemerisRow row;
    row.object = "M 31 (Andromedanebel)";
    row.raHours = 0.7123456789;
    row.decDegrees = -41.123456789;
    row.raOfDateHours = 23.99999999; // rounds to 24.000000, as a number with 6 decimals does
    row.decOfDateDegrees = 0.0;
    row.magnitude = 3.4;
    row.riseJdUt = 2461392.0 + 1.0 / 86400.0 * 0.49; // 12:00:00 UT, less than half a second after
    row.setJdUt = 2461392.5 - 0.6 / 86400.0;        // 23:59:59.4 UT -> 00:00:00 the next day's
    row.jdUt = 2461392.3333333333;                  // 2026-12-17 20:00 UT
    row.utcOffsetMinutes = 60;
    const std::vector<std::string> expected = {"M 31 (Andromedanebel)", "0.712346", "-41.12346", "24.000000", "0.00000", "-",
                                               "-", "3.40", "-", "13:00:00", "-", "00:59:59", "2026-12-17T21:00:00+01:00"};
    EXPECT_EQ(Columns(EphemerisLine(row)), expected);
    EXPECT_EQ(Columns(EphemerisHeader()).size(), expected.size());

    // A tab or line break in a name would break the table: it becomes a blank.
    row.object = "a\tb\nc";
    EXPECT_EQ(Columns(EphemerisLine(row)).front(), "a b c");
}

TEST(Ephemeris, InstantsInTheZoneWithTheirOffset)
{
    struct Case {
        double jdUt;
        int offsetMinutes;
        const char* text;
    };
    const Case cases[] = {
        {2461392.3333333333, 60, "2026-12-17T21:00:00+01:00"},
        {2461392.3333333333, 0, "2026-12-17T20:00:00+00:00"},
        {2461392.3333333333, -300, "2026-12-17T15:00:00-05:00"},
        {2461392.3333333333, 330, "2026-12-18T01:30:00+05:30"}, // past midnight in the zone
        {2461392.4999999, 0, "2026-12-18T00:00:00+00:00"},      // 0.0086 s before midnight: rounds up
        {2299160.5, 0, "1582-10-15T00:00:00+00:00"},            // the first Gregorian day
        {2299159.5, 0, "1582-10-04T00:00:00+00:00"},            // the last Julian one
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsoInstantText(c.jdUt, c.offsetMinutes), c.text) << c.text;
}

// Apparent places (true equator and equinox of date) of a row against J. Meeus, Astronomical
// Algorithms (2nd ed., Willmann-Bell 1998): the star theta Persei of example 23.a (its J2000.0
// place and proper motion of example 21.b carried to the date, put on the catalogue's equinox
// 2004.0 by the book's formulas 21.2-21.4), the Sun of 25.b, the Moon of 47.a and Venus of 33.a.
// The instants are the book's in TD, less Delta T (Astronomical Almanac: 58.6 s in 1992, about
// 70 s in 2028; a second of it moves the Moon by 0.5"). The row's place of date is the apparent
// one: a mean place (nutation left out) is 15-17" off, a place without aberration 20-30".
TEST(Ephemeris, PlacesOfDateMeetTheBooksExamples)
{
    SearchHit thetaPersei;
    thetaPersei.label = "Theta Persei";
    thetaPersei.raHours = Hours(2, 44, 11.986 + 0.03425 * 28.86705);
    thetaPersei.decDegrees = Degrees(49, 13, 42.48 - 0.0895 * 28.86705);
    MeeusPrecessionTo2004(thetaPersei.raHours, thetaPersei.decDegrees);

    struct Case {
        const char* source;
        SearchHit target;
        double jdUt;
        double raHours, decDegrees;
        double toleranceArcsec;
    };
    const Case cases[] = {
        {"Meeus 23.a theta Persei", thetaPersei, 2462088.69 - 70.0 / 86400.0, Hours(2, 46, 14.390), Degrees(49, 21, 7.45), 0.5},
        {"Meeus 25.b Sun", BodyHit(Body::Sun), 2448908.5 - 58.6 / 86400.0, Hours(13, 13, 30.749), -Degrees(7, 47, 1.74), 1.0},
        {"Meeus 47.a Moon", BodyHit(Body::Moon), 2448724.5 - 58.6 / 86400.0, 134.688470 / 15.0, 13.768368, 1.5},
        {"Meeus 33.a Venus", BodyHit(Body::Venus), 2448976.5 - 58.6 / 86400.0, Hours(21, 4, 41.454), -Degrees(18, 53, 16.84), 2.0},
    };
    for (const Case& c : cases) {
        ChartState state; // no location: the Moon geocentric, as the book gives it
        InfoInstant when;
        when.jdUt = c.jdUt;
        const EphemerisRow row = EphemerisRowOf(state, c.target, when);
        EXPECT_LT(SeparationArcsec(row.raOfDateHours, row.decOfDateDegrees, c.raHours, c.decDegrees), c.toleranceArcsec)
            << c.source << ": " << row.raOfDateHours << " " << row.decOfDateDegrees;
        // The line a user reads carries the same place of date (to 1e-6 h and 1e-5 deg).
        const std::vector<std::string> written = Columns(EphemerisLine(row));
        EXPECT_LT(SeparationArcsec(std::stod(written[3]), std::stod(written[4]), c.raHours, c.decDegrees),
                  c.toleranceArcsec + 0.1)
            << c.source << ": " << written[3] << " " << written[4];
        // Without a place: no altitude, no night.
        const std::vector<std::string> columns = Columns(EphemerisLine(row));
        for (int k : {5, 6, 9, 10, 11})
            EXPECT_EQ(columns[k], "-") << c.source << " column " << k;
    }
}

// Distances of the bodies as their boxes give them, against the same examples: the Sun's
// R = 0.99760853 AU (25.b), the Moon's 368409.7 km (47.a). The boxes take the distances from
// the models' own orbits, the Sun's from the mean elements of the planet model's Earth (good to
// about 1e-4 AU).
TEST(Ephemeris, DistancesOfTheBodies)
{
    struct Case {
        const char* source;
        Body body;
        double jdUt, distanceAu, toleranceAu;
    };
    const Case cases[] = {
        {"Meeus 25.b Sun", Body::Sun, 2448908.5, 0.99760853, 1e-4},
        {"Meeus 47.a Moon", Body::Moon, 2448724.5, 368409.7 / 149597870.7, 100.0 / 149597870.7},
    };
    for (const Case& c : cases) {
        ChartState state;
        InfoInstant when;
        when.jdUt = c.jdUt;
        const EphemerisRow row = EphemerisRowOf(state, BodyHit(c.body), when);
        ASSERT_TRUE(row.distanceAu) << c.source;
        EXPECT_NEAR(*row.distanceAu, c.distanceAu, c.toleranceAu) << c.source;
        // As the line writes it (AU to 1e-8).
        EXPECT_NEAR(std::stod(Columns(EphemerisLine(row))[8]), c.distanceAu, c.toleranceAu) << c.source;
    }
}

// Altitude and azimuth against Meeus's example 13.b: Venus seen from the US Naval Observatory
// (38deg55'17" N, 77deg03'56" W) on 1987 April 10, 19:21:00 UT, 15.1249 deg high at azimuth
// 68.0337 deg from the south, 248.0337 deg from the north through east. The row takes Venus
// where the chart draws it (the exact place), as the box does.
TEST(Ephemeris, AltitudeAndAzimuthMeetThePublishedExample)
{
    ChartState state;
    state.observer.located = true;
    state.observer.latitude = Degrees(38, 55, 17);
    state.observer.longitude = -Degrees(77, 3, 56);
    state.precisePositions = true;
    InfoInstant when;
    when.jdUt = JulianDayFromDate(1987, 4, 10) + (19.0 + 21.0 / 60.0) / 24.0;
    when.nightStartJdUt = JulianDayFromDate(1987, 4, 10) + 17.0 / 24.0; // local noon, 12:00 EST
    when.utcOffsetMinutes = -300;
    const EphemerisRow row = EphemerisRowOf(state, BodyHit(Body::Venus), when);
    ASSERT_TRUE(row.altitudeDegrees && row.azimuthDegrees);
    EXPECT_NEAR(*row.altitudeDegrees, 15.1249, 0.005);
    EXPECT_NEAR(*row.azimuthDegrees, 248.0337, 0.005);
    // As the line writes them.
    const std::vector<std::string> written = Columns(EphemerisLine(row));
    EXPECT_NEAR(std::stod(written[5]), 15.1249, 0.005);
    EXPECT_NEAR(std::stod(written[6]), 248.0337, 0.005);
}

// The ephemeris at München (48.14 N, 11.58 E) on 2026-12-17 at 21:00 CET, object by object as
// the search finds it, against what the information box shows for the same state and instant:
// the place as drawn, the altitude and azimuth, tonight's rise, culmination and set (the box
// rounds them to the minute).
TEST(Ephemeris, ANightAtMunichAsTheBoxesShowIt)
{
    ChartState state;
    SetObserverPlace(state.observer, PlaceLocation(PlaceIndexByName("München")));
    state.observer.trueTime = true;
    state.precisePositions = true;
    ASSERT_TRUE(state.observer.located);
    InfoInstant when;
    when.jdUt = JulianDayFromDate(2026, 12, 17) + 20.0 / 24.0; // 21:00 CET
    when.nightStartJdUt = JulianDayFromDate(2026, 12, 17) + 11.0 / 24.0;
    when.utcOffsetMinutes = 60;

    struct Case {
        const char* name;
        const char* object;
        std::optional<Body> body;
    };
    const Case cases[] = {
        {"Saturn", "Saturn", Body::Saturn},
        {"mond", "Mond", Body::Moon},
        {"M 31", "M 31 (Andromeda-Galaxie)", std::nullopt},
        {"Beteigeuze", "Alpha Ori (Beteigeuze)", std::nullopt},
        {"NGC 7000", "NGC 7000 (North America Nebula)", std::nullopt},
        {"5.5,-5", "5h30'0\" -5°0'0\"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SearchHit> target = EphemerisTargetOf(Search(), c.name);
        ASSERT_TRUE(target) << c.name;
        const EphemerisRow row = EphemerisRowOf(state, *target, when);
        const std::vector<std::string> columns = Columns(EphemerisLine(row));
        ASSERT_EQ(columns.size(), 13u) << c.name;
        EXPECT_EQ(columns[0], c.object);
        EXPECT_EQ(columns[12], "2026-12-17T21:00:00+01:00") << c.name;

        if (c.body) {
            double raHours = 0.0, decDegrees = 0.0;
            ASSERT_TRUE(BodyOnChart(state, *c.body, when.jdUt, raHours, decDegrees));
            EXPECT_EQ(row.raHours, raHours) << c.name;
            EXPECT_EQ(row.decDegrees, decDegrees) << c.name;
            const std::string box = BodyInfoText(state, *c.body, when);
            EXPECT_NE(box.find("alpha = " + RightAscensionText(row.raHours)), std::string::npos) << c.name << box;
            EXPECT_NE(box.find("delta = " + FormatDegrees(row.decDegrees)), std::string::npos) << c.name << box;
        } else {
            // Precession off: a fixed object is drawn at its catalogue place.
            EXPECT_EQ(row.raHours, target->raHours) << c.name;
            EXPECT_EQ(row.decDegrees, target->decDegrees) << c.name;
        }
        ASSERT_TRUE(row.altitudeDegrees && row.azimuthDegrees) << c.name;
        const std::string lines = ObserverLines(state, when, row.raHours * 15.0, row.decDegrees, c.body);
        EXPECT_NE(lines.find("Höhe = " + FormatDegrees(*row.altitudeDegrees)), std::string::npos) << c.name << lines;
        EXPECT_NE(lines.find("Azimut = " + FormatDegrees(*row.azimuthDegrees)), std::string::npos) << c.name << lines;
        const std::pair<const char*, std::optional<double>> events[] = {
            {"Aufgang = ", row.riseJdUt}, {"Kulmination = ", row.transitJdUt}, {"Untergang = ", row.setJdUt}};
        if (lines.find("immer über dem Horizont") != std::string::npos)
            continue; // the box says so instead of its times
        int shown = 0;
        for (const auto& [label, jd] : events) {
            if (!jd)
                continue;
            ++shown;
            const long minutes = std::lround((*jd + 0.5 + 60.0 / 1440.0 - std::floor(*jd + 0.5 + 60.0 / 1440.0)) * 1440.0) % 1440;
            char clock[8];
            std::snprintf(clock, sizeof clock, "%02ld:%02ld", minutes / 60, minutes % 60);
            EXPECT_NE(lines.find(std::string(label) + clock), std::string::npos) << c.name << " " << label << lines;
        }
        EXPECT_GT(shown, 0) << c.name; // every one of them culminates, rises or sets tonight
    }
}

// A precessed chart: a fixed object moves with the chart year as the star table does; the
// place of date does not depend on the chart's frame.
TEST(Ephemeris, TheChartYearMovesTheChartPlaceNotThePlaceOfDate)
{
    const std::optional<SearchHit> polaris = EphemerisTargetOf(Search(), "Polarstern");
    ASSERT_TRUE(polaris);
    ChartState catalogue;
    ChartState year2100;
    year2100.precessionOn = true;
    year2100.chartYear = 2100;
    InfoInstant when;
    when.jdUt = JulianDayFromDate(2026, 12, 17) + 20.0 / 24.0;
    const EphemerisRow atCatalogue = EphemerisRowOf(catalogue, *polaris, when);
    const EphemerisRow at2100 = EphemerisRowOf(year2100, *polaris, when);
    // Polaris comes nearest the pole about 2100, 0deg27'09" from it (J. Meeus, Mathematical
    // Astronomy Morsels, 1997: in March 2100); in 2004 it stood 43' from it.
    EXPECT_NEAR(at2100.decDegrees, 90.0 - Degrees(0, 27, 9), 0.02);
    EXPECT_NEAR(atCatalogue.decDegrees, 90.0 - Degrees(0, 43, 0), 0.02);
    EXPECT_NEAR(at2100.raOfDateHours, atCatalogue.raOfDateHours, 1e-9); // to the rounding of a turn there and back
    EXPECT_NEAR(at2100.decOfDateDegrees, atCatalogue.decOfDateDegrees, 1e-8);
}

TEST(Ephemeris, NamesThatAreNoObject)
{
    for (const char* name : {"Xyzzyq", "", "25,0", "5.5,-95", "1,2,3"})
        EXPECT_FALSE(EphemerisTargetOf(Search(), name)) << name;
    // A name with a comma that is no coordinate is searched for as it stands.
    const std::optional<SearchHit> coordinate = EphemerisTargetOf(Search(), "5h35m17s,-5°23'28\"");
    ASSERT_TRUE(coordinate);
    EXPECT_NEAR(coordinate->raHours, Hours(5, 35, 17), 1e-9);
    EXPECT_NEAR(coordinate->decDegrees, -Degrees(5, 23, 28), 1e-9);
}

} // namespace
