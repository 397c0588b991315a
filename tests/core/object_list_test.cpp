// The object list's coordinates without a window: the bodies at an instant, the list's Sun over a year,
// and a star entry found by its name in the catalogue text.
#include "catalogue/catalogues.h"
#include "core/angle_text.h"
#include "core/body_place.h"
#include "core/calendar.h"
#include "core/object_list.h"
#include "core/chart_frame_text.h"
#include "core/chart_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The simple models ("Vereinfachte Bahnen"), which the list's coordinates without a state give.
ChartState SimpleModels()
{
    ChartState state;
    state.precisePositions = false;
    return state;
}

// The nine bodies stand where the chart draws them with precession off: the catalogue's frame.
TEST(ObjectList, BodiesAtAnInstant)
{
    for (Body body : kObjectListBodies) {
        double ra = -1, dec = -1, chartRa = -2, chartDec = -2;
        BodyCoordinates(BodyName(body), 2451545.0, ra, dec);
        ASSERT_TRUE(BodyOnChart(SimpleModels(), body, 2451545.0, chartRa, chartDec));
        EXPECT_EQ(ra, chartRa) << BodyName(body);
        EXPECT_EQ(dec, chartDec) << BodyName(body);
    }
    // Pluto, Ceres and names with the list's blank are no bodies of the list.
    for (const char* other : {"Pluto", "Ceres", " Mond", ""}) {
        double ra = -1, dec = -1;
        BodyCoordinates(other, 2451545.0, ra, dec);
        EXPECT_EQ(ra, -1) << other;
        EXPECT_EQ(dec, -1) << other;
    }
}

TEST(ObjectList, TheNineBodyEntriesCarryTheBlankThatSortsThemFirst)
{
    std::string entries;
    for (Body body : kObjectListBodies)
        entries += ObjectListEntry(body) + "|";
    EXPECT_EQ(entries, " Merkur| Venus| Mars| Jupiter| Saturn| Uranus| Neptun| Sonne| Mond|");
}

// The object list's Sun through a whole year: a right ascension of 0 h to 24 h, written with
// fewer than 24 hours, and the place the chart draws with precession off.
TEST(ObjectList, TheSunsRightAscensionStaysWithinTheDay)
{
    const double start = JulianDayFromDate(2026, 1, 1) + 0.75;
    for (int day = 0; day < 366; ++day) {
        double ra = -1.0, dec = 0.0;
        BodyCoordinates("Sonne", start + day, ra, dec);
        ASSERT_GE(ra, 0.0) << day;
        ASSERT_LT(ra, 24.0) << day;
        const std::string text = FormatHours(ra);
        EXPECT_LT(std::stoi(text.substr(0, text.find('h'))), 24) << text;
        double chartRa = 0.0, chartDec = 0.0;
        BodyOnChart(SimpleModels(), "Sonne", start + day, chartRa, chartDec);
        EXPECT_EQ(ra, chartRa) << day;
        EXPECT_EQ(dec, chartDec) << day;
    }
}

// Four lines per star in the position text: right ascension and declination in radians,
// magnitude, colour class.
std::vector<std::string> Positions(const std::vector<std::pair<const char*, const char*>>& raDec)
{
    std::vector<std::string> lines;
    for (const auto& [ra, dec] : raDec) {
        lines.push_back(ra);
        lines.push_back(dec);
        lines.push_back("3.5");
        lines.push_back("4");
    }
    return lines;
}

TEST(ObjectList, AStarEntryTakesTheFirstLineCarryingItsNameExactly)
{
    const std::vector<std::string> names = {"And Beta,Mirach", "+5 1668", "Ori Alpha,Twin", "Cet Omikron,Mira",
                                            "Ori Beta,Twin", "Xxx,Two,Commas", "Yyy,Sch\xe4" "dir"};
    const std::vector<std::string> positions =
        Positions({{"0.1", "0.2"}, {"0.3", "0.4"}, {"1.5", "-0.5"}, {"0.6", "-0.05"}, {"2.5", "0.7"}, {"3.0", "0.0"}, {"0.25", "1.0"}});
    struct Case { const char* entry; bool found; double ra, dec; };
    const double h = 12.0 / 3.14159265358979323846, d = 57.29577951308232;
    const Case cases[] = {
        {"Mira", true, 0.6 * h, -0.05 * d},   // not "Mirach", which comes first
        {"Mirach", true, 0.1 * h, 0.2 * d},
        {"Twin", true, 1.5 * h, -0.5 * d},     // two lines carry it: the first wins
        {"Two,Commas", true, 3.0 * h, 0.0},    // the text after the first comma
        {"Schädir", true, 0.25 * h, 1.0 * d}, // catalogue text is Windows-1252
        {"Sch\xe4" "dir", false, 0, 0},
        {"Mir", false, 0, 0},
        {"Commas", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        double ra = -99, dec = -99;
        EXPECT_EQ(StarCoordinates(c.entry, names, positions, ra, dec), c.found) << c.entry;
        EXPECT_DOUBLE_EQ(ra, c.found ? c.ra : -99) << c.entry;
        EXPECT_DOUBLE_EQ(dec, c.found ? c.dec : -99) << c.entry;
    }
    // A name line whose star has no complete position text is not found.
    double ra = -99, dec = -99;
    EXPECT_FALSE(StarCoordinates("Two,Commas", names, Positions({{"0.1", "0.2"}}), ra, dec));
    EXPECT_EQ(ra, -99);
}

TEST(ObjectList, MiraAndMirachOfTheBuiltInCatalogue)
{
    CatalogueLists lists;
    LoadStartupCatalogues(lists);
    double ra = 0, dec = 0;
    ASSERT_TRUE(StarCoordinates("Mira", lists.starNames, lists.starPositionText, ra, dec));
    EXPECT_NEAR(ra, 2.0 + 19.0 / 60 + 20.8 / 3600, 0.01);    // 2h19m21s
    EXPECT_NEAR(dec, -(2.0 + 58.0 / 60 + 40.0 / 3600), 0.05); // -2°59'
    ASSERT_TRUE(StarCoordinates("Mirach", lists.starNames, lists.starPositionText, ra, dec));
    EXPECT_NEAR(ra, 1.0 + 9.0 / 60 + 43.9 / 3600, 0.01);     // 1h09m44s
    EXPECT_NEAR(dec, 35.0 + 37.0 / 60 + 14.0 / 3600, 0.05);   // +35°37'
}

} // namespace

// The list says the frame of its fields: the catalogue's equinox whatever the chart year; in the
// exact mode also the place of date. The chart's own frame follows "im Jahr".
TEST(ObjectList, SaysTheFrameOfItsCoordinatesAndInTheExactModeThePlaceOfDate)
{
    ChartState state;
    EXPECT_EQ(ChartFrameText(state), "Äquinoktium 2004,0");
    state.precessionOn = true;
    state.chartYear = 1610;
    EXPECT_EQ(ChartFrameText(state), "Äquinoktium 1610,0");
    state.chartYear = -3000;
    EXPECT_EQ(ChartFrameText(state), "Äquinoktium -3000,0");
    state.precisePositions = false;
    EXPECT_EQ(ObjectListFrameText(state, "Venus", 21.0, -18.0, 2448976.5), "Äquinoktium 2004,0");

    // The exact mode: Venus on 1992 December 20.0 TD (UT = TD - 58 s) at its apparent place,
    // 21h 04m 41.454s, -18 deg 53' 16.84" (J. Meeus, Astronomical Algorithms, 2nd ed., example
    // 33.a), to the second the text gives.
    state.precisePositions = true;
    const double jdUt = 2448976.5 - 58.0 / 86400.0;
    double ra = 0.0, dec = 0.0;
    BodyCoordinates(state, "Venus", jdUt, ra, dec);
    EXPECT_EQ(ObjectListFrameText(state, "Venus", ra, dec, jdUt),
              "Äquinoktium 2004,0\nOrt des Datums: 21h4'41\", -18°53'17\"");
    // A star: its catalogue place carried to the date by the precession. At the vernal equinox
    // point the annual precession is m = 3.07496 s in right ascension and n = 20.0431" in
    // declination (Meeus, Astronomical Algorithms, 2nd ed., eq. 21.1): a century after 2004.0
    // it stands 5m 7.5s east and 33' 24" north, within a second of time and 10" of arc.
    const std::string star = ObjectListFrameText(state, "Mira", 0.0, 0.0, 2451545.0 + 104 * 365.25);
    const std::string prefix = "Äquinoktium 2004,0\nOrt des Datums: ";
    ASSERT_EQ(star.substr(0, prefix.size()), prefix);
    const std::string place = star.substr(prefix.size());
    const auto comma = place.find(", ");
    ASSERT_NE(comma, std::string::npos);
    EXPECT_NEAR(ParseAngle(place.substr(0, comma)) * 3600.0, 307.5, 1.0);
    EXPECT_NEAR(ParseAngle(place.substr(comma + 2)) * 3600.0, 2004.3, 10.0);
}
