// The information box of the bodies and deep-sky objects: the distances, phases and magnitudes
// against published examples, the box's lines for every kind of object at a fixed instant, the
// observer's lines against published rise and set times, and the hit test on a small fixture.
#include "core/body_geometry.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/deep_sky_facts.h"
#include "core/object_info.h"
#include "tests/core/test_places.h"

#include "astro/angle_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

ChartState AllShown()
{
    ChartState state;
    state.objectClassShown.fill(true);
    return state;
}

// The lines of a box (separated by a line feed and a carriage return).
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\n\r", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

// The label of each line ("Entfernung" of "Entfernung = 0.9 AE"); the whole line where it has none.
std::vector<std::string> LabelsOf(const std::string& text)
{
    std::vector<std::string> labels;
    for (const std::string& line : LinesOf(text))
        labels.push_back(line.substr(0, line.find(" = ")));
    return labels;
}

// The value after "label = " in the box, or "" when the line is missing.
std::string ValueOf(const std::string& text, const std::string& label)
{
    for (const std::string& line : LinesOf(text))
        if (line.rfind(label + " = ", 0) == 0)
            return line.substr(label.size() + 3);
    return "";
}

// A value of the German box read as a number: its decimal comma taken as a point.
double NumberOf(std::string value)
{
    for (char& c : value)
        if (c == ',')
            c = '.';
    return std::stod(value);
}

// Minutes after midnight of an "HH:MM" value.
int ClockMinutes(const std::string& value)
{
    return std::stoi(value.substr(0, 2)) * 60 + std::stoi(value.substr(3, 2));
}

TEST(BodyGeometry, AgreesWithMeeusWorkedExamples)
{
    // J. Meeus, Astronomical Algorithms, 2nd edition (Willmann-Bell 1998):
    // - example 41.a, Venus 1992 December 20, 0h TD: r = 0.724604 AU, Delta = 0.910947 AU,
    //   phase angle 72.96 deg, illuminated fraction 0.647;
    // - example 25.a, the Sun 1992 October 13, 0h TD: R = 0.99766 AU;
    // - example 47.a, the Moon 1992 April 12, 0h TD: distance 368409.7 km;
    // - example 48.a, the Moon the same instant: illuminated fraction 0.6786.
    // The program's models take UT for TT (a minute in 1992) and are mean-element models, so
    // the distances are held to what they reach.
    const ChartState state = AllShown();
    const double venusJd = JulianDayFromDate(1992, 12, 20);
    const BodyGeometry venus = BodyGeometryAt(state, Body::Venus, venusJd);
    EXPECT_NEAR(venus.sunDistanceAu, 0.724604, 0.0005);
    EXPECT_NEAR(venus.earthDistanceAu, 0.910947, 0.003);
    EXPECT_NEAR(venus.phaseAngle, 72.96, 0.3);
    EXPECT_NEAR(venus.illuminated, 0.647, 0.005);

    const BodyGeometry sun = BodyGeometryAt(state, Body::Sun, JulianDayFromDate(1992, 10, 13));
    EXPECT_NEAR(sun.earthDistanceAu, 0.99766, 0.0002);
    // The Sun's apparent diameter at that distance: 2 x 959.63" / R (Meeus ch. 55) = 32'03.8".
    EXPECT_NEAR(sun.diameterArcsec, 1923.8, 1.0);

    const double moonJd = JulianDayFromDate(1992, 4, 12);
    EXPECT_NEAR(MoonDistanceKm(moonJd), 368409.7, 60.0);
    const BodyGeometry moon = BodyGeometryAt(state, Body::Moon, moonJd);
    EXPECT_NEAR(moon.illuminated, 0.6786, 0.01);
}

TEST(BodyGeometry, SaturnsRingsAsMeeusExample45a)
{
    // Meeus, 2nd ed., example 45.a, 1992 December 16, 0h TD: B = 16.442 deg, dU = 4.198 deg
    // (his U1 - U2); the planet model's Saturn holds them to a few hundredths of a degree.
    double tilt = 0.0, longitudeDifference = 0.0;
    SaturnRingAngles(JulianDayFromDate(1992, 12, 16), tilt, longitudeDifference);
    EXPECT_NEAR(tilt, 16.442, 0.1);
    EXPECT_NEAR(longitudeDifference, 4.198, 0.1);
}

TEST(BodyGeometry, MagnitudeFormulaeOfTheAlmanac)
{
    // The Almanac's expressions as Meeus prints them (ch. 41, second set) for his example
    // 41.a's r, Delta and i: Venus -4.40 + 5 log(0.724604 x 0.910947) + 0.0009 i + 0.000239 i^2
    // - 0.00000065 i^3 = -4.22. (The example's own -3.8 comes from G. Mueller's older first set.)
    // The others at r = Delta = 1 AU and i = 0, the constants of the same table; Saturn's rings
    // open by B = 16.442 deg with dU = 4.198 deg (example 45.a) add 0.044 dU - 2.60 sin B +
    // 1.25 sin^2 B = -0.4511.
    struct Case {
        Body body;
        double r, delta, i, b, du, magnitude, tolerance;
    };
    const Case cases[] = {
        {Body::Venus, 0.724604, 0.910947, 72.96, 0, 0, -4.22, 0.01},
        {Body::Mercury, 1, 1, 0, 0, 0, -0.42, 1e-9},
        {Body::Mars, 1, 1, 0, 0, 0, -1.52, 1e-9},
        {Body::Jupiter, 1, 1, 0, 0, 0, -9.40, 1e-9},
        {Body::Uranus, 1, 1, 0, 0, 0, -7.19, 1e-9},
        {Body::Neptune, 1, 1, 0, 0, 0, -6.87, 1e-9},
        {Body::Pluto, 1, 1, 0, 0, 0, -1.00, 1e-9},
        {Body::Saturn, 1, 1, 0, 0, 0, -8.88, 1e-9},
        {Body::Saturn, 1, 1, 0, 16.442, 4.198, -8.88 - 0.4511, 0.0005},
    };
    for (const Case& c : cases) {
        const std::optional<double> m = PlanetMagnitude(c.body, c.r, c.delta, c.i, c.b, c.du);
        ASSERT_TRUE(m) << BodyName(c.body);
        EXPECT_NEAR(*m, c.magnitude, c.tolerance) << BodyName(c.body);
    }
    EXPECT_FALSE(PlanetMagnitude(Body::Moon, 1, 1, 0));
}

TEST(BodyGeometry, LitFractionFollowsThePhaseAngle)
{
    // Meeus eq. 41.1: full at i = 0, half at 90, new at 180; his example 41.a: 72.96 -> 0.647.
    const double cases[][2] = {{0.0, 1.0}, {90.0, 0.5}, {180.0, 0.0}, {72.96, 0.647}};
    for (const auto& c : cases)
        EXPECT_NEAR(IlluminatedFraction(c[0]), c[1], 0.0005) << c[0];
    // Sides 3-4-5: the right angle lies opposite the 5.
    EXPECT_NEAR(PhaseAngle(3.0, 4.0, 5.0), 90.0, 1e-9);
}

TEST(ObjectInfo, EveryKindOfBodyHasItsLines)
{
    // 2024 March 1, 0h UT, without a location.
    const ChartState state = AllShown();
    const InfoInstant when{JulianDayFromDate(2024, 3, 1), 0.0, 0};
    const std::vector<std::string> withPhase = {"Entfernung", "Durchmesser", "m", "Phasenwinkel", "beleuchtet",
                                                "Elongation", "alpha", "delta"};
    for (Body body : {Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Uranus,
                      Body::Neptune, Body::Moon, Body::Pluto, Body::Ceres}) {
        std::vector<std::string> expected = {BodyName(body)};
        expected.insert(expected.end(), withPhase.begin(), withPhase.end());
        EXPECT_EQ(LabelsOf(BodyInfoText(state, body, when)), expected) << BodyName(body);
    }
    const std::vector<std::string> sun = {"Sonne", "Entfernung", "Durchmesser", "m", "alpha", "delta"};
    EXPECT_EQ(LabelsOf(BodyInfoText(state, Body::Sun, when)), sun);
}

TEST(ObjectInfo, BoxValuesAtPublishedEvents)
{
    // Widely published events, each checked in the box at its instant (UT):
    // - the Moon's last quarter 2024 March 3, 15:23, full Moon 2024 March 25, 7:00 (a penumbral
    //   eclipse) and new Moon 2024 April 8, 18:21 (the total solar eclipse);
    // - Mars closest to the Earth 2020 October 6, 14:18: 62.07 million km (0.4149 AU); at its
    //   opposition of 2020 October 13 magnitude -2.6;
    // - Jupiter at opposition 2023 November 3: magnitude -2.9, 3.97 AU;
    // - the Moon of Meeus, Astronomical Algorithms (2nd ed. 1998), example 47.a, 1992 April 12,
    //   0h TD: 368409.7 km, read as the box writes it (in km, to the kilometre).
    struct Case {
        Body body;
        int year, month, day, hour, minute;
        const char* label;
        double value, tolerance;
    };
    const Case cases[] = {
        {Body::Moon, 2024, 3, 3, 15, 23, "beleuchtet", 50.0, 2.0},
        {Body::Moon, 2024, 3, 25, 7, 0, "beleuchtet", 100.0, 0.5},
        {Body::Moon, 2024, 4, 8, 18, 21, "beleuchtet", 0.0, 0.5},
        {Body::Moon, 2024, 4, 8, 18, 21, "Elongation", 0.0, 1.0},
        {Body::Mars, 2020, 10, 6, 14, 18, "Entfernung", 0.4149, 0.003},
        {Body::Mars, 2020, 10, 13, 0, 0, "m", -2.6, 0.1},
        {Body::Jupiter, 2023, 11, 3, 0, 0, "m", -2.9, 0.1},
        {Body::Jupiter, 2023, 11, 3, 0, 0, "Entfernung", 3.97, 0.02},
        {Body::Moon, 1992, 4, 12, 0, 0, "Entfernung", 368409.7, 60.0},
    };
    const ChartState state = AllShown();
    for (const Case& c : cases) {
        const double jd = JulianDayFromDate(c.year, c.month, c.day) + (c.hour + c.minute / 60.0) / 24.0;
        const std::string value = ValueOf(BodyInfoText(state, c.body, {jd, 0.0, 0}), c.label);
        ASSERT_FALSE(value.empty()) << BodyName(c.body) << " " << c.label;
        EXPECT_NEAR(NumberOf(value), c.value, c.tolerance) << BodyName(c.body) << " " << c.year << "-" << c.month
                                                            << "-" << c.day << " " << c.label;
    }
    // The Moon's distance in km, the others' in AU; the Sun's diameter in arc minutes.
    const InfoInstant when{JulianDayFromDate(2024, 3, 1), 0.0, 0};
    EXPECT_NE(ValueOf(BodyInfoText(state, Body::Moon, when), "Entfernung").find(" km"), std::string::npos);
    EXPECT_NE(ValueOf(BodyInfoText(state, Body::Venus, when), "Entfernung").find(" AE"), std::string::npos);
    EXPECT_EQ(ValueOf(BodyInfoText(state, Body::Sun, when), "Durchmesser").back(), '\'');
}

TEST(ObjectInfo, DeepSkyBoxNamesKindSizeAndEveryName)
{
    const ChartState state = AllShown();
    const InfoInstant when{JulianDayFromDate(2024, 3, 1), 0.0, 0};
    DeepSkyObject orion{"M 42", 3, 4.0, MakeSkyPoint(83.82 * kRadiansPerDegree, -5.39 * kRadiansPerDegree)};
    const std::vector<std::string> lines = LinesOf(DeepSkyInfoText(state, orion, when));
    const std::vector<std::string> expected = {"M 42",
                                               "NGC 1976, Orion Nebula, Orion-Nebel",
                                               "Art = Sternentstehungsgebiet",
                                               "m = 4,0 mag",
                                               "Größe = 66' × 60'",
                                               "alpha = 5h35m17s",
                                               "delta = -5°23'24\""};
    EXPECT_EQ(lines, expected);

    // An object the table does not hold keeps the catalogue's type and says the size is unknown.
    DeepSkyObject unknown{"X 1", 2, 6.5, MakeSkyPoint(0.0, 0.0)};
    const std::string text = DeepSkyInfoText(state, unknown, when);
    EXPECT_EQ(ValueOf(text, "Art"), "Kugelsternhaufen");
    EXPECT_EQ(ValueOf(text, "Größe"), "unbekannt");
}

TEST(ObjectInfo, AnNgcObjectShowsTheKindNamesAndSizeOfItsCatalogue)
{
    const ChartState state = AllShown();
    const InfoInstant when{JulianDayFromDate(2024, 3, 1), 0.0, 0};
    const std::vector<DeepSkyObject> read = ReadNgcIcObjects({"891", "1", "10.1", "35.7026", "42.3688", "13.5", "2.5", "25",
                                                              "Galaxie", "NGC 891;C 23;UGC 1831"});
    ASSERT_EQ(read.size(), 1u);
    const std::vector<std::string> lines = LinesOf(DeepSkyInfoText(state, read[0], when));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "891");
    EXPECT_EQ(lines[1], "NGC 891, C 23, UGC 1831");
    EXPECT_EQ(lines[2], "Art = Galaxie");
    EXPECT_EQ(lines[3], "m = 10,1 mag");
    EXPECT_EQ(lines[4], "Größe = 14' × 2,5'"); // whole minutes from 10' on, as for every object
    EXPECT_DOUBLE_EQ(read[0].positionAngle, 25.0);
}

TEST(DeepSkyFacts, EveryCatalogueObjectHasARow)
{
    // The catalogue's names: M 1 .. M 110 and the twelve objects beyond Messier's list.
    std::vector<std::string> names;
    for (int m = 1; m <= 110; ++m)
        names.push_back("M " + std::to_string(m));
    for (const char* extra : {"Me 25", "104", "55", "KMW", "GMW", "869", "884", "3372", "5139", "6960", "1499", "2237"})
        names.push_back(extra);
    for (const std::string& name : names) {
        DeepSkyFacts facts;
        EXPECT_TRUE(DeepSkyFactsOf(name, facts)) << name;
    }
    // Published: M 31 is NGC 224, 190' x 60' (d3-celestial's Messier table); the Small
    // Magellanic Cloud is NGC 292.
    DeepSkyFacts m31, smc;
    ASSERT_TRUE(DeepSkyFactsOf("M 31", m31));
    EXPECT_EQ(m31.otherNames.front(), "NGC 224");
    EXPECT_EQ(m31.kind, "Spiralgalaxie");
    EXPECT_EQ(m31.majorArcmin, 190.0);
    ASSERT_TRUE(DeepSkyFactsOf("KMW", smc));
    EXPECT_EQ(smc.otherNames.front(), "NGC 292");
}

TEST(ObjectInfo, ObserverLinesAgainstPublishedTimes)
{
    // Berlin, 21 December 2024, the night from noon CET (UT + 1 h): sunset 15:54:41 CET and
    // the next sunrise about 8:15 CET (Stiftung Planetarium Berlin, December 2024; see the
    // tonight tests). Vega (alpha 18h36.9m, delta +38deg47') never sets at Berlin's 52.5 deg north;
    // Sirius (delta -16deg43') rises and sets.
    ChartState state = AllShown();
    state.observer.located = true;
    state.observer.latitude = kBerlin.latitude;
    state.observer.longitude = kBerlin.longitude;
    const double noon = JulianDayFromDate(2024, 12, 21) + 0.5 - 1.0 / 24.0;
    const InfoInstant when{noon + 0.25, noon, 60};

    const std::string sun = BodyInfoText(state, Body::Sun, when);
    EXPECT_NEAR(ClockMinutes(ValueOf(sun, "Untergang")), 15 * 60 + 55, 2);
    EXPECT_NEAR(ClockMinutes(ValueOf(sun, "Aufgang")), 8 * 60 + 15, 2);
    EXPECT_NEAR(ClockMinutes(ValueOf(sun, "Kulmination")), 12 * 60 + 4, 2); // noon at 13.4 deg E, equation of time +2 min
    EXPECT_FALSE(ValueOf(sun, "Höhe").empty());

    const std::string vega = ObserverLines(state, when, 279.23, 38.78);
    EXPECT_NE(vega.find("Heute Nacht immer über dem Horizont"), std::string::npos);
    const std::string sirius = ObserverLines(state, when, 101.29, -16.72);
    EXPECT_FALSE(ValueOf(sirius, "Aufgang").empty());
    EXPECT_FALSE(ValueOf(sirius, "Untergang").empty());

    state.observer.located = false;
    EXPECT_EQ(ObserverLines(state, when, 101.29, -16.72), "");
}

// The boxes take the night the page "Heute Nacht" shows: in the morning still the night that
// began the noon before, from noon on the next one; the zone's offset for the times. Without a
// location there is neither.
TEST(ObjectInfo, ChartInstantTakesThePagesNightAndTheZonesOffset)
{
    const ZoneOffsetAt cet = FixedZoneOffset(60);
    const double midnightUt = JulianDayFromDate(2024, 12, 21); // 01:00 CET
    struct Case {
        const char* what;
        bool located;
        double jdUt;
        double nightStartJdUt;
        int offsetMinutes;
    };
    const Case cases[] = {
        {"07:00 CET: the night before", true, midnightUt + 0.25, midnightUt - 1.0 + 11.0 / 24.0, 60},
        {"11:59 CET: still the night before", true, midnightUt + 10.98 / 24.0, midnightUt - 1.0 + 11.0 / 24.0, 60},
        {"12:00 CET: the new night", true, midnightUt + 11.0 / 24.0, midnightUt + 11.0 / 24.0, 60},
        {"no location", false, midnightUt + 0.25, 0.0, 0},
    };
    for (const Case& c : cases) {
        const InfoInstant when = ChartInfoInstant(c.located, c.jdUt, cet);
        EXPECT_DOUBLE_EQ(when.jdUt, c.jdUt) << c.what;
        EXPECT_NEAR(when.nightStartJdUt, c.nightStartJdUt, 1e-6) << c.what;
        EXPECT_EQ(when.utcOffsetMinutes, c.offsetMinutes) << c.what;
        EXPECT_EQ(static_cast<bool>(when.zoneOffsetAt), c.located) << c.what;
    }
}

// The fixture's projection: one pixel per tenth of a degree, right ascension to the right, north
// up; nothing south of -60 deg is drawn.
bool FlatPixel(double raRad, double decRad, int& x, int& y)
{
    if (decRad * kDegreesPerRadian < -60.0)
        return false;
    x = static_cast<int>(std::lround(raRad * kDegreesPerRadian * 10.0));
    y = static_cast<int>(std::lround(-decRad * kDegreesPerRadian * 10.0));
    return true;
}

TEST(FindDrawnObject, FindsThePictureUnderThePointer)
{
    const double jd = JulianDayFromDate(2024, 3, 1);
    ChartState state;
    state.objectClassShown[IndexOf(ObjectClass::Saturn)] = true;
    state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    state.magLimit = 6.0;
    double raHours = 0.0, dec = 0.0;
    ASSERT_TRUE(BodyOnChart(state, Body::Saturn, jd, raHours, dec));
    int sx = 0, sy = 0;
    FlatPixel(raHours * kRadiansPerHour, dec * kRadiansPerDegree, sx, sy);
    // Three marks: one 30 pixels right of Saturn, one under its ring, one too faint.
    const auto at = [](int x, int y) { return MakeSkyPoint(x / 10.0 * kRadiansPerDegree, -y / 10.0 * kRadiansPerDegree); };
    const std::vector<DeepSkyObject> marks = {{"A", 1, 5.0, at(sx + 30, sy)},
                                              {"B", 1, 5.0, at(sx - 6, sy)},
                                              {"C", 1, 7.0, at(sx + 60, sy)}};
    struct Case {
        int dx, dy;
        ChartHit::Kind kind;
        std::size_t mark;
    };
    const Case cases[] = {
        {0, 0, ChartHit::Kind::Body, 0},     {8, 4, ChartHit::Kind::Body, 0},     // the ring's right end
        {9, 0, ChartHit::Kind::Nothing, 0},  {-9, -4, ChartHit::Kind::Body, 0},   // its left end
        {-10, 0, ChartHit::Kind::DeepSky, 1}, {0, 5, ChartHit::Kind::Nothing, 0}, // B shows beside the ring
        {34, 4, ChartHit::Kind::DeepSky, 0}, {35, 0, ChartHit::Kind::Nothing, 0},
        {60, 0, ChartHit::Kind::Nothing, 0}, // C is fainter than the limit
    };
    for (const Case& c : cases) {
        const ChartHit hit = FindDrawnObject(state, jd, marks, FlatPixel, sx + c.dx, sy + c.dy);
        EXPECT_EQ(hit.kind, c.kind) << c.dx << "," << c.dy;
        if (hit.kind == ChartHit::Kind::Body) {
            EXPECT_EQ(hit.body, Body::Saturn);
        }
        if (hit.kind == ChartHit::Kind::DeepSky) {
            EXPECT_EQ(hit.deepSkyIndex, c.mark) << c.dx << "," << c.dy;
        }
    }
    // Hidden classes are not found.
    state.objectClassShown[IndexOf(ObjectClass::Saturn)] = false;
    EXPECT_EQ(FindDrawnObject(state, jd, marks, FlatPixel, sx, sy).kind, ChartHit::Kind::Nothing);
    state.objectClassShown[IndexOf(ObjectClass::DeepSky)] = false;
    EXPECT_EQ(FindDrawnObject(state, jd, marks, FlatPixel, sx + 30, sy).kind, ChartHit::Kind::Nothing);
}

} // namespace
