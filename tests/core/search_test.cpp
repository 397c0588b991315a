// The search over the whole built-in catalogue: what people type, to the first thing it finds;
// the form in which names are compared; the middle of a constellation's figure; the reading of
// typed coordinates.
#include "catalogue/ngc_ic.h"
#include "core/search.h"
#include "core/search_coordinates.h"
#include "core/search_middle.h"
#include "core/wording.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CatalogueLists& Catalogues()
{
    static const CatalogueLists lists = [] {
        CatalogueLists l;
        LoadStartupCatalogues(l);
        return l;
    }();
    return lists;
}

const SkySearch& Search()
{
    static const SkySearch search(Catalogues());
    return search;
}

TEST(SkySearch, FortyOddSpellingsToTheirFirstHit)
{
    struct Case { const char* typed; const char* first; SearchKind kind; };
    const Case cases[] = {
        // Messier with and without the blank, in any case; NGC and IC numbers.
        {"M42", "M 42", SearchKind::DeepSky},
        {"m 42", "M 42", SearchKind::DeepSky},
        {"m42", "M 42", SearchKind::DeepSky},
        {"M 4", "M 4", SearchKind::DeepSky}, // not M 40 .. M 49
        {"NGC 1976", "M 42 (NGC 1976)", SearchKind::DeepSky},
        {"ngc1976", "M 42 (NGC 1976)", SearchKind::DeepSky},
        {"NGC 224", "M 31 (NGC 224)", SearchKind::DeepSky},
        {"IC 4715", "M 24 (IC 4715)", SearchKind::DeepSky},
        {"NGC 104", "NGC 104", SearchKind::DeepSky},
        {"NGC 5195", "M 51 (NGC 5195)", SearchKind::DeepSky},
        {"ngc 5139", "NGC 5139", SearchKind::DeepSky},
        // Proper names: German, IAU and English, accents and umlauts folded.
        {"Beteigeuze", "Beteigeuze", SearchKind::Star},
        {"Betelgeuse", "Beteigeuze (Betelgeuse)", SearchKind::Star},
        {"WEGA", "Wega", SearchKind::Star},
        {"Vega", "Wega (Vega)", SearchKind::Star},
        {"Polaris", "Polarstern (Polaris)", SearchKind::Star},
        {"Arcturus", "Arktur (Arcturus)", SearchKind::Star},
        {"Barnard's Star", "Barnards Pfeilstern (Barnard's Star)", SearchKind::Star},
        {"Kruger 60", "Krüger 60A Cep", SearchKind::Star},
        // Bayer letters in the usual spellings; Flamsteed numbers where the catalogue keeps one.
        {"alf Ori", "Beteigeuze (Alpha Ori)", SearchKind::Star},
        {"α Ori", "Beteigeuze (Alpha Ori)", SearchKind::Star},
        {"Alpha Ori", "Beteigeuze (Alpha Ori)", SearchKind::Star},
        {"alpha orionis", "Beteigeuze (Alpha Ori)", SearchKind::Star},
        {"Tau Ceti", "Tau Cet", SearchKind::Star},
        {"alpha cen", "Rigil Kentaurus (Alpha1 Cen)", SearchKind::Star},
        {"β1 Cyg", "Albireo (Beta1 Cyg)", SearchKind::Star},
        {"1 Peg", "1 Peg", SearchKind::Star},
        // Constellations: IAU abbreviations, Latin and German names, folded spellings.
        {"Ori", "Orion (Sternbild)", SearchKind::Constellation},
        {"UMa", "Großer Bär (Sternbild)", SearchKind::Constellation},
        {"Großer Bär", "Großer Bär (Sternbild)", SearchKind::Constellation},
        {"Grosser Baer", "Großer Bär (Sternbild)", SearchKind::Constellation},
        {"Orion", "Orion (Sternbild)", SearchKind::Constellation}, // before the Orion Nebula
        {"Ursa Major", "Ursa Major (Sternbild)", SearchKind::Constellation},
        // Deep-sky objects by their German and English names.
        {"Orionnebel", "M 42 (Orionnebel)", SearchKind::DeepSky},
        {"Andromedanebel", "M 31 (Andromedanebel)", SearchKind::DeepSky},
        {"Plejaden", "M 45 (Plejaden)", SearchKind::DeepSky},
        {"Pleiades", "M 45 (Pleiades)", SearchKind::DeepSky},
        // The planets, the Sun and the Moon in German and English.
        {"Jupiter", "Jupiter", SearchKind::Body},
        {"Sonne", "Sonne", SearchKind::Body},
        {"Sun", "Sonne", SearchKind::Body},
        {"Moon", "Mond", SearchKind::Body},
        {"Neptune", "Neptun", SearchKind::Body},
    };
    for (const Case& c : cases) {
        const std::vector<SearchHit> hits = Search().hitsFor(c.typed, 5);
        ASSERT_FALSE(hits.empty()) << c.typed;
        EXPECT_EQ(hits.front().label, c.first) << c.typed;
        EXPECT_EQ(hits.front().kind, c.kind) << c.typed;
    }
}

std::string AsWritten(const char*, const char* german) { return german; }

// In English a deep-sky object found by any of its common names shows its English one; its
// designations stay as they are; every hit says its kind.
TEST(SkySearch, EnglishHitsShowTheEnglishCommonName)
{
    SetWording(Language::English, AsWritten);
    const SkySearch english(Catalogues());
    struct Case { const char* typed; const char* first; };
    const Case cases[] = {
        {"Orionnebel", "M 42 (Orion Nebula)"},
        {"Orion Nebula", "M 42 (Orion Nebula)"},
        {"Krippe", "M 44 (Beehive Cluster)"},
        {"Kleine Magellansche Wolke", "SMC (Small Magellanic Cloud)"},
        {"NGC 1976", "M 42 (NGC 1976)"},
        {"M 42", "M 42"},
    };
    for (const Case& c : cases) {
        const std::vector<SearchHit> hits = english.hitsFor(c.typed, 5);
        ASSERT_FALSE(hits.empty()) << c.typed;
        EXPECT_EQ(hits.front().label, c.first) << c.typed;
    }
    EXPECT_EQ(SearchKindText(SearchKind::Star), "Stern"); // the translator here keeps the German
    SetWording(Language::German, nullptr);
    EXPECT_EQ(Search().hitsFor("Orionnebel", 1).front().label, "M 42 (Orionnebel)");
    EXPECT_EQ(SearchKindText(SearchKind::DeepSky), "Deep-Sky-Objekt");
    EXPECT_EQ(SearchKindText(SearchKind::Constellation), "Sternbild");
}

// Without the NGC and IC list no IC object but M 24 and M 25 is found; nonsense finds nothing,
// rather than something wrong.
TEST(SkySearch, WhatTheCatalogueDoesNotHoldFindsNothing)
{
    for (const char* typed : {"IC 434", "HIP 999999", "xyzzy", "", "  ", "-"})
        EXPECT_TRUE(Search().hitsFor(typed, 5).empty()) << '"' << typed << '"';
}

// Stars and deep-sky objects stand where the catalogue puts them (mean equator 2004.0);
// published J2000 places differ from those by four years of precession (under 0.01 h, 0.03 deg).
TEST(SkySearch, AHitCarriesItsCataloguePosition)
{
    struct Case { const char* typed; double raHours, decDegrees; const char* source; };
    const Case cases[] = {
        {"Betelgeuse", 5.9195, 7.4071, "Hipparcos (ESA 1997), HIP 27989, J2000"},
        {"M 42", 5.5881, -5.3911, "NGC 1976, Messier catalogue of SEDS, J2000"},
        {"Sirius", 6.7525, -16.7161, "Hipparcos, HIP 32349, J2000"},
    };
    for (const Case& c : cases) {
        const SearchHit hit = Search().hitsFor(c.typed, 1).at(0);
        EXPECT_NEAR(hit.raHours, c.raHours, 0.01) << c.typed << ", " << c.source;
        EXPECT_NEAR(hit.decDegrees, c.decDegrees, 0.12) << c.typed << ", " << c.source;
    }
}

TEST(SkySearch, ExactThenBeginningThenWordThenAnywhere)
{
    // "M 1" itself, then the numbers that begin with it in catalogue order.
    const std::vector<SearchHit> m1 = Search().hitsFor("m1", 4);
    ASSERT_EQ(m1.size(), 4u);
    EXPECT_EQ(m1[0].label, "M 1");
    EXPECT_EQ(m1[1].label, "M 10");
    EXPECT_EQ(m1[3].label, "M 12");
    // "Krebs" is the constellation; the Crab Nebula's German name only begins with it.
    const std::vector<SearchHit> krebs = Search().hitsFor("krebs", 2);
    ASSERT_EQ(krebs.size(), 2u);
    EXPECT_EQ(krebs[0].label, "Krebs (Sternbild)");
    EXPECT_EQ(krebs[1].label, "M 1 (Krebsnebel)");
    // At most as many as asked for.
    EXPECT_EQ(Search().hitsFor("a", 7).size(), 7u);
}

// Where the ranks compete in one list: a name that begins with what was typed comes before one
// in which a later word begins with it, and that before one that holds it inside a word.
TEST(SkySearch, AWordsStartBeforeTheInsideOfAWord)
{
    struct Case { const char* typed; const char* earlier; const char* later; };
    const Case cases[] = {
        // A word of its own, also after a hyphen, before the end of a compound.
        {"nebel", "M 43 (Mairans Nebel)", "M 1 (Krebsnebel)"},
        {"nebel", "NGC 1499 (Kalifornien-Nebel)", "M 42 (Orionnebel)"},
        {"stern", "Kapteyns Stern", "Sirius (Hundsstern)"},
        {"stern", "M 24 (Kleine Sagittarius-Sternwolke)", "Polarstern"},
        // The beginning of the name before a later word.
        {"bär", "Bärenhüter (Sternbild)", "Großer Bär (Sternbild)"},
    };
    for (const Case& c : cases) {
        const std::vector<SearchHit> hits = Search().hitsFor(c.typed, 40);
        const auto at = [&hits](const char* label) {
            for (std::size_t i = 0; i < hits.size(); ++i)
                if (hits[i].label == label)
                    return static_cast<long>(i);
            return -1L;
        };
        const long earlier = at(c.earlier), later = at(c.later);
        ASSERT_GE(earlier, 0) << c.typed << ": " << c.earlier;
        ASSERT_GE(later, 0) << c.typed << ": " << c.later;
        EXPECT_LT(earlier, later) << c.typed << ": " << c.earlier << " before " << c.later;
    }
}

TEST(SearchKey, FoldsCaseAccentsDigraphsAndBlanks)
{
    struct Case { const char* text; const char* key; };
    const Case cases[] = {
        {"M42", "m 42"},           {"  m   42 ", "m 42"},       {"NGC1976", "ngc 1976"},
        {"Großer Bär", "grosser bar"}, {"Grosser Baer", "grosser bar"}, {"Phoenix", "phonix"},
        {"Phönix", "phonix"},      {"Barnard's Star", "barnards star"}, {"Barnard’s Star", "barnards star"},
        {"Eta-Carinae-Nebel", "eta carina nebel"}, {"Alpha1", "alpha 1"}, {"ΑΛΦΑ", "αλφα"},
        {"(HD 126128)", "hd 126128"}, {"Krüger 60A", "kruger 60 a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchKey(c.text), c.key) << c.text;
}

TEST(SkySearch, ReadsDesignationsInTheCataloguesForm)
{
    struct Case { const char* key; const char* designation; };
    const Case cases[] = {
        {"alf ori", "alpha ori"},   {"α ori", "alpha ori"},      {"alpha orionis", "alpha ori"},
        {"alpha orion", "alpha ori"}, {"alpha orio", "alpha ori"}, {"mu cep", "my cep"},
        {"ups and", "ypsilon and"}, {"omicron ceti", "omikron cet"}, {"58 ori", "58 ori"},
        {"alpha 1 centauri", "alpha 1 cen"}, {"tau canis majoris", "tau cma"},
        {"orion", "orion"},         {"alpha", "alpha"},          {"mars", "mars"}, {"m 42", "m 42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search().designationOf(c.key), c.designation) << c.key;
}

// The Southern Cross: its figure joins alpha to gamma and beta to delta Crucis. The middle of
// the box round those four, from their J2000 places in the Yale Bright Star Catalogue (5th
// edition): alpha 12h26m36s -63°06', beta 12h47m43s -59°41', gamma 12h31m10s -57°07',
// delta 12h15m09s -58°45', is 12.52 h, -60.1°; the label point of the catalogue lies at
// 12.90 h, -62.0°.
TEST(ConstellationFigureMiddles, TheSouthernCrossIsCentredInItsCross)
{
    const std::vector<ConstellationMiddle> middles = ConstellationFigureMiddles(Catalogues());
    const std::vector<std::string>& c = Catalogues().constellationList;
    ASSERT_EQ(middles.size(), c.size() / 5);
    std::size_t crux = 0;
    while (crux < middles.size() && c[5 * crux + 2] != "Cru")
        ++crux;
    ASSERT_LT(crux, middles.size());
    EXPECT_TRUE(middles[crux].fromFigure);
    EXPECT_NEAR(middles[crux].raHours, 12.52, 0.03);
    EXPECT_NEAR(middles[crux].decDegrees, -60.1, 0.2);
}

// Every constellation of the list has a figure, the two parts of Serpens each their own: the
// head west of Ophiuchus (about 15.9 h), the tail east of it (about 18.1 h).
TEST(ConstellationFigureMiddles, EveryConstellationHasItsFigureAndSerpensTwo)
{
    const std::vector<ConstellationMiddle> middles = ConstellationFigureMiddles(Catalogues());
    const std::vector<std::string>& c = Catalogues().constellationList;
    std::vector<double> serpens;
    for (std::size_t j = 0; j < middles.size(); ++j) {
        EXPECT_TRUE(middles[j].fromFigure) << c[5 * j];
        if (c[5 * j + 2] == "Ser")
            serpens.push_back(middles[j].raHours);
    }
    ASSERT_EQ(serpens.size(), 2u);
    EXPECT_NEAR(serpens[0], 15.9, 0.3);
    EXPECT_NEAR(serpens[1], 18.1, 0.3);
}

TEST(ReadTypedCoordinates, SaysWhatWasReadAndRefusesWhatIsOutOfRange)
{
    struct Case { const char* ra; const char* dec; bool ok; double raHours, decDegrees; const char* message; };
    const Case cases[] = {
        {"5h35'", "-5°23'", true, 5 + 35 / 60.0, -(5 + 23 / 60.0), "Gelesen: α 5h35'0\"  δ -5°23'0\""},
        {"5.588", "-5.39", true, 5.588, -5.39, "Gelesen: α 5h35'17\"  δ -5°23'24\""},
        {"0", "90", true, 0.0, 90.0, "Gelesen: α 0h0'0\"  δ 90°0'0\""},
        {"24h", "-90°", true, 24.0, -90.0, "Gelesen: α 24h0'0\"  δ -90°0'0\""},
        {" 12:30:45 ", "+45:30:30", true, 12.5125, 45.508333333333333, "Gelesen: α 12h30'45\"  δ 45°30'30\""},
        {"abc", "10", false, 0, 0, "Bitte die Rektaszension eingeben (Stunden, z. B. 5h35' oder 5.58)."},
        {"25h", "10", false, 0, 0, "Die Rektaszension liegt zwischen 0h und 24h."},
        {"-1h", "10", false, 0, 0, "Die Rektaszension liegt zwischen 0h und 24h."},
        {"1e308.", "10", false, 0, 0, "Die Rektaszension liegt zwischen 0h und 24h."},
        {"5h", "abc", false, 0, 0, "Bitte die Deklination eingeben (Grad, z. B. -5°23' oder -5.39)."},
        {"5h", "95°", false, 0, 0, "Die Deklination liegt zwischen −90° und 90°."},
        {"5h", "-90°0'1\"", false, 0, 0, "Die Deklination liegt zwischen −90° und 90°."},
        {"5h", "", false, 0, 0, "Bitte die Deklination eingeben (Grad, z. B. -5°23' oder -5.39)."},
    };
    for (const Case& c : cases) {
        const TypedCoordinates read = ReadTypedCoordinates(c.ra, c.dec);
        EXPECT_EQ(read.ok, c.ok) << c.ra << " " << c.dec;
        EXPECT_EQ(read.message, c.message) << c.ra << " " << c.dec;
        if (c.ok) {
            EXPECT_NEAR(read.raHours, c.raHours, 1e-12) << c.ra;
            EXPECT_NEAR(read.decDegrees, c.decDegrees, 1e-12) << c.dec;
        }
    }
}
} // namespace

TEST(SkySearch, FindsTheNgcAndIcObjectsByEveryNameAndNumber)
{
    // Numbers and names as the NGC/IC catalogue's other-names line holds them: Caldwell numbers
    // (Patrick Moore's list: C 23 = NGC 891, C 63 = NGC 7293, C 102 = IC 2602), Collinder and
    // Melotte numbers, and names.dat's common names. Today's objects keep their own entries.
    static const SkySearch search(Catalogues(), BuiltInNgcIcLines());
    struct Case { const char* typed; const char* first; double raHours, decDegrees; };
    const Case cases[] = {
        {"NGC 891", "NGC 891", 2.38, 42.35},
        {"ngc891", "NGC 891", 2.38, 42.35},
        {"C 23", "NGC 891 (C 23)", 2.38, 42.35},
        {"Helix Nebula", "NGC 7293 (Helix Nebula)", 22.50, -20.82},
        {"C 63", "NGC 7293 (C 63)", 22.50, -20.82},
        {"IC 2602", "IC 2602", 10.72, -64.42},
        {"Southern Pleiades", "IC 2602 (Southern Pleiades)", 10.72, -64.42},
        {"Theta Car Cluster", "IC 2602 (Theta Car Cluster)", 10.72, -64.42},
        {"Mel 102", "IC 2602 (Mel 102)", 10.72, -64.42},
        {"Cat's Eye Nebula", "NGC 6543 (Cat's Eye Nebula)", 17.98, 66.63},
        // today's entry, not a second one, at OpenNGC's place (05h35m17s -05°23'25" J2000)
        {"NGC 1976", "M 42 (NGC 1976)", 5.59, -5.39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<SearchHit> hits = search.hitsFor(c.typed, 5);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].label, c.first);
        EXPECT_EQ(hits[0].kind, SearchKind::DeepSky);
        EXPECT_NEAR(hits[0].raHours, c.raHours, 0.01);
        EXPECT_NEAR(hits[0].decDegrees, c.decDegrees, 0.05);
    }
    // M 42 once, though the NGC/IC list repeats today's objects.
    std::size_t orion = 0;
    for (const SearchHit& hit : search.hitsFor("M 42", 50))
        orion += hit.label.rfind("M 42", 0) == 0 ? 1 : 0;
    EXPECT_EQ(orion, 1u);
}

TEST(SkySearch, FindsEveryStarByItsNumbers)
{
    // Flamsteed, Hipparcos and HD numbers (SIMBAD): Deneb = 50 Cyg = HIP 102098 = HD 197345,
    // Betelgeuse = 58 Ori = HIP 27989,
    // 61 Cyg A = HIP 104214 = HD 201091, Sirius = HIP 32349 = HD 48915; HIP 39337 (V 9.14) is a
    // faint star, found by its number alone.
    static const SkySearch search(Catalogues(), BuiltInNgcIcLines());
    struct Case { const char* typed; const char* first; double raHours, decDegrees; };
    const Case cases[] = {
        {"HIP 32349", "Sirius (HIP 32349)", 6.75, -16.72},
        {"hip32349", "Sirius (HIP 32349)", 6.75, -16.72},
        {"HD 48915", "Sirius (HD 48915)", 6.75, -16.72},
        {"50 Cyg", "Deneb (50 Cyg)", 20.69, 45.28},
        {"50 Cygni", "Deneb (50 Cyg)", 20.69, 45.28},
        {"HIP 102098", "Deneb (HIP 102098)", 20.69, 45.28},
        {"HD 201091", "61 Cyg A (HD 201091)", 21.12, 38.75},
        {"61 Cygni", "61 Cyg A (61 Cyg)", 21.12, 38.75},
        {"61 Cyg B", "61 Cyg B", 21.12, 38.74},
        {"58 Ori", "Beteigeuze (58 Ori)", 5.92, 7.41},
        {"HIP 27989", "Beteigeuze (HIP 27989)", 5.92, 7.41},
        {"alpha Cyg", "Deneb (Alpha Cyg)", 20.69, 45.28},
        {"HIP 39337", "HIP 39337", 8.04, -2.14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<SearchHit> hits = search.hitsFor(c.typed, 5);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].label, c.first);
        EXPECT_EQ(hits[0].kind, SearchKind::Star);
        EXPECT_NEAR(hits[0].raHours, c.raHours, 0.02);
        EXPECT_NEAR(hits[0].decDegrees, c.decDegrees, 0.1);
    }
}
