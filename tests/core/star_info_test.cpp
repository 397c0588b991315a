// The star information text and the search of the drawn-label list.
#include "core/star_info.h"

#include <gtest/gtest.h>

namespace {
const std::vector<std::string> kConstellations{
    "Draco", "Drache", "Dra", "4.6", "1.1",
    "Cassiopeia", "Kassiopeia", "Cas", "0.3", "1.0",
    "Canis Major", "Gro\xdf" "er Hund", "CMa", "1.8", "-0.4"};

const std::vector<std::string> kDetails{
    "Dra Psi,Dziban", "17.7", "72.15", "-10000", "-10000", "1.95", "4.58", "72", "F5",
    "Dra Psi1", "17.7", "72.15", "-10000", "-10000", "2.0", "4.9", "75", "F5",
    "Cas Iota", "2.4842", "67.4017", "-10000", "-10000", "1.15", "4.7", "160", "A5",
    "Xyz Far", "1.5", "-0.5", "-10000", "-10000", "-10000", "6.1", "-10000", "K0",
    "Psc Zero", "0", "0", "-10000", "-10000", "-10000", "5.0", "-10000", "A0",
    "CMa Alpha,Sirius", "6.7525", "-16.7161", "-10000", "-10000", "1.4345678901234", "-1.46", "8.6", "A1V+DA"};
} // namespace

TEST(StarInfoText, ListsTheStarsDataWithLineFeedThenCarriageReturn)
{
    EXPECT_EQ(StarInfoText("Cas Iota", kDetails, kConstellations),
              "ι Cas\n\rSternbild: Kassiopeia\n\rM = 1.15 mag\n\rm = 4.7 mag\n\rr = 160 ly\n\rSKL = A5"
              "\n\ralpha = 2h29'3\"\n\rdelta = 67°24'6\"\n\r(Äquinoktium 2004,0)");
}

TEST(StarInfoText, InTheExactModeAddsThePlaceOfDate)
{
    // A star at the equinox of 2004.0, seen at J2000.0 (JD 2451545.0, four years before): the
    // annual precession of 3.075 s in right ascension and 20.04" in declination at the equinox
    // (Meeus, Astronomical Algorithms, ch. 21) puts it 12.3 s and 80" back.
    const std::string text = StarInfoText("Psc Zero", kDetails, kConstellations, 2451545.0);
    EXPECT_EQ(text.substr(text.find("(Äquinoktium")),
              "(Äquinoktium 2004,0)\n\rOrt des Datums: 23h59'48\", -0°1'20\"");
    EXPECT_EQ(StarInfoText("Psc Zero", kDetails, kConstellations).find("Ort des Datums"), std::string::npos);
}

TEST(StarInfoText, FollowsTheRulesForMissingValuesAndLookups)
{
    // The first key that begins with the name line wins.
    EXPECT_EQ(StarInfoText("Dra Psi", kDetails, kConstellations).substr(0, 29), "ψ Dra\n\rSternbild: Drache\n\rM ");
    // No constellation of that abbreviation, no absolute magnitude, no distance.
    EXPECT_EQ(StarInfoText("Xyz Far", kDetails, kConstellations),
              "Xyz Far\n\rm = 6.1 mag\n\rSKL = K0\n\ralpha = 1h30'0\"\n\rdelta = -0°30'0\"\n\r(Äquinoktium 2004,0)");
    // A star without a record shows its title alone.
    EXPECT_EQ(StarInfoText("Ori Alpha,Beteigeuze", kDetails, kConstellations), "Beteigeuze (α Ori)");
    // Fields are held to ten characters; the umlaut of the catalogue arrives as UTF-8.
    const std::string sirius = StarInfoText("CMa Alpha", kDetails, kConstellations);
    EXPECT_NE(sirius.find("Sternbild: Großer Hund"), std::string::npos);
    EXPECT_NE(sirius.find("M = 1.43456789 mag"), std::string::npos);
    EXPECT_NE(sirius.find("SKL = A1V+DA"), std::string::npos);
}

TEST(MatchDrawnLabel, AcceptsFourPixelsInEachDirectionNotFive)
{
    struct Case {
        int x, y;
        bool match;
    };
    const Case cases[] = {{100, 200, true}, {104, 204, true}, {96, 196, true}, {105, 200, false},
                          {100, 205, false}, {95, 200, false}, {100, 195, false}};
    for (const Case& c : cases) {
        std::string name;
        EXPECT_EQ(MatchDrawnLabel("100\t200\tCen Alpha,Toliman", c.x, c.y, name), c.match) << c.x << "," << c.y;
        if (c.match) {
            EXPECT_EQ(name, "Cen Alpha,Toliman");
        }
    }
    std::string name;
    EXPECT_FALSE(MatchDrawnLabel("", 0, 0, name));
    EXPECT_FALSE(MatchDrawnLabel("12", 12, 0, name));
    EXPECT_FALSE(MatchDrawnLabel("x\t1\tA", 0, 1, name));
    EXPECT_TRUE(MatchDrawnLabel("-3\t-4\tSonne", 0, 0, name));
    EXPECT_EQ(name, "Sonne");
}

TEST(StarBoxTitle, NameWithDesignationElseDesignationElseNumber)
{
    // Bayer letters as Greek letters with their digits raised (the Bright Star Catalogue's
    // "Pi2 Peg" is written π² Peg), Flamsteed numbers with the constellation, component letters
    // last, catalogue numbers as their catalogues write them.
    struct Case { const char* nameLine; const char* title; const char* designation; };
    const Case cases[] = {
        {"Cyg Alpha,Deneb", "Deneb (α Cyg)", "α Cyg"},
        {"Cas Iota", "ι Cas", "ι Cas"},
        {"Peg Pi2", "π² Peg", "π² Peg"},
        {"Dra Psi1 A,Dziban", "Dziban (ψ¹ Dra A)", "ψ¹ Dra A"},
        {"Cyg 61 A", "61 Cyg A", "61 Cyg A"},
        {"Tau 17,Elektra", "Elektra (17 Tau)", "17 Tau"},
        {"And Ross 248", "Ross 248", "Ross 248"},
        {"Ori Mu", "μ Ori", "μ Ori"},
        {"Her ,s46148", "SAO 46148", ""},
        {"Sco ,(HD 152408)", "HD 152408", ""},
        {"Xyz Far", "Xyz Far", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameLine);
        std::string designation = "unchanged";
        EXPECT_EQ(StarBoxTitle(c.nameLine, &designation), c.title);
        EXPECT_EQ(designation, c.designation);
    }
}

TEST(StarDesignationsLine, EveryDesignationOnceInItsOrder)
{
    // Deneb: alpha Cygni = 50 Cygni = HIP 102098 = HD 197345 (SIMBAD); 61 Cygni A = HIP 104214
    // = HD 201091.
    EXPECT_EQ(StarDesignationsLine("α Cyg", {"50 Cyg", "HIP 102098", "HD 197345"}), "α Cyg, 50 Cyg, HIP 102098, HD 197345");
    EXPECT_EQ(StarDesignationsLine("61 Cyg A", {"61 Cyg", "HIP 104214", "HD 201091"}), "61 Cyg A, HIP 104214, HD 201091");
    EXPECT_EQ(StarDesignationsLine("", {"HIP 32349"}), "HIP 32349");
    EXPECT_EQ(StarDesignationsLine("", {}), "");
    // The built-in box of Deneb carries them below its title.
    const std::string deneb = StarInfoText("Cyg Alpha,Deneb", {});
    EXPECT_EQ(deneb.substr(0, deneb.find("\n\r", deneb.find("\n\r") + 1)),
              "Deneb (α Cyg)\n\rα Cyg, 50 Cyg, HIP 102098, HD 197345");
}
