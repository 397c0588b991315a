// The program's words in the language in use: German by default and unchanged, the translator's
// words once one is installed, and the names that English spells otherwise (the stars the
// catalogue names in German, the German spellings of Greek letters, the Magellanic Clouds, the
// German names of deep-sky objects).
#include "core/deep_sky_facts.h"
#include "core/search_names.h"
#include "core/shown_names.h"
#include "core/vocabulary.h"
#include "core/wording.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A stand-in for the window's translator: a few texts of its own, the rest as given.
std::string FewWords(const char* context, const char* german)
{
    if (std::strcmp(context, "Himmelskörper") == 0 && std::strcmp(german, "Mond") == 0)
        return "Moon";
    if (std::strcmp(context, "StatusLine") == 0 && std::strcmp(german, "  Höhe %1  Azimut %2") == 0)
        return "  Altitude %1  Azimuth %2";
    return german;
}

class EnglishWords : public ::testing::Test {
protected:
    void SetUp() override { SetWording(Language::English, FewWords); }
    void TearDown() override { SetWording(Language::German, nullptr); }
};

TEST(Wording, FilledReplacesEachNumberedPlaceEverywhere)
{
    const struct {
        const char* pattern;
        std::initializer_list<std::string> arguments;
        const char* filled;
    } cases[] = {
        {"Zeit %1 (%2 UT)", {"21:00", "20:00"}, "Zeit 21:00 (20:00 UT)"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1%10", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "1ten"},
        {"no place", {"x"}, "no place"},
        {"%1 kept: %2", {"%2"}, "%2 kept: %2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filled(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(Wording, GermanWithoutATranslatorAndTheTranslatorsWordsWithOne)
{
    EXPECT_EQ(ShownLanguage(), Language::German);
    EXPECT_EQ(Wording("Himmelskörper", "Mond"), "Mond");
    EXPECT_EQ(BodyShownName(Body::Moon), "Mond");
    SetWording(Language::English, nullptr); // English without its words stays German
    EXPECT_EQ(ShownLanguage(), Language::German);
    SetWording(Language::English, FewWords);
    EXPECT_EQ(ShownLanguage(), Language::English);
    EXPECT_EQ(BodyShownName(Body::Moon), "Moon");
    EXPECT_EQ(BodyName(Body::Moon), std::string("Mond")); // the model's key stays
    EXPECT_EQ(Wording("Himmelskörper", "Sonne"), "Sonne"); // untranslated: as given
    SetWording(Language::German, nullptr);
    EXPECT_EQ(BodyShownName(Body::Moon), "Mond");
}

TEST_F(EnglishWords, StarNamesAndGreekLettersInEnglishSpelling)
{
    const struct {
        const char* catalogue;
        const char* english;
    } cases[] = {
        {"Lyr Alpha,Wega", "Lyr Alpha,Vega"},
        {"Ori Alpha,Beteigeuze", "Ori Alpha,Betelgeuse"},
        {"UMi Alpha,Polarstern", "UMi Alpha,Polaris"},
        {"Oph 66,Barnards Pfeilstern", "Oph 66,Barnard's Star"},
        {"Ori My", "Ori Mu"},
        {"Cet Ny", "Cet Nu"},
        {"Ori Omikron2", "Ori Omicron2"},
        {"Sgr Ypsilon", "Sgr Upsilon"},
        {"Sco Alpha,Antares", "Sco Alpha,Antares"},
        {"CMa Alpha,Sirius", "CMa Alpha,Sirius"},
        {"Lyr Myrtle", "Lyr Myrtle"}, // only whole words are letters
        {"GJ 1", "GJ 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownStarNameLine(c.catalogue), c.english) << c.catalogue;
    EXPECT_EQ(ShownDeepSkyName("KMW"), "SMC");
    EXPECT_EQ(ShownDeepSkyName("GMW"), "LMC");
    EXPECT_EQ(ShownDeepSkyName("M 42"), "M 42");
    SetWording(Language::German, nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(ShownStarNameLine(c.catalogue), c.catalogue);
    EXPECT_EQ(ShownDeepSkyName("KMW"), "KMW");
}

TEST_F(EnglishWords, AStarGoesByItsProperNameOrItsDesignationInEitherLanguage)
{
    const struct {
        const char* catalogue;
        const char* english;
        const char* german;
    } cases[] = {
        {"Ori Alpha,Beteigeuze", "Betelgeuse", "Beteigeuze"},
        {"Oph 66,Barnards Pfeilstern", "Barnard's Star", "Barnards Pfeilstern"},
        {"Ori My", "Ori Mu", "Ori My"},
        {"Cas 5,(HD 1234)", "Cas 5", "Cas 5"},
        {"Sco Alpha  ,Antares", "Antares", "Antares"},
        {"GJ 1", "GJ 1", "GJ 1"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownStarLabel(c.catalogue), c.english) << c.catalogue;
    SetWording(Language::German, nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(ShownStarLabel(c.catalogue), c.german) << c.catalogue;
}

// The search finds each German-named star under its IAU name: the names shown in English and
// the names searched for are the same list.
TEST(Wording, EveryIauNameShownIsOneTheSearchKnows)
{
    std::size_t count = 0;
    const SearchAlias* aliases = StarAliases(count);
    for (const char* german : {"Arktur", "Wega", "Kapella", "Prokyon", "Beteigeuze", "Atair", "Kastor", "Polarstern",
                               "Alkyone", "Alkor", "Elektra", "Granatstern", "Kapteyns Stern", "Barnards Pfeilstern",
                               "Luytens Stern", "Van Maanens Stern", "Teegardens Stern"}) {
        const std::string iau = IauStarName(german);
        EXPECT_NE(iau, german);
        bool known = false;
        for (std::size_t a = 0; a < count; ++a)
            known = known || (iau == aliases[a].alias && std::string(german) == aliases[a].name);
        EXPECT_TRUE(known) << german << " -> " << iau;
    }
}

TEST_F(EnglishWords, DeepSkyObjectsWithoutTheirGermanNames)
{
    const struct {
        const char* object;
        std::vector<std::string> german, english;
    } cases[] = {
        {"M 42", {"NGC 1976", "Orion Nebula", "Orion-Nebel"}, {"NGC 1976", "Orion Nebula"}},
        {"M 45", {"Pleiades", "Plejaden"}, {"Pleiades"}},
        {"5139", {"NGC 5139", "ω Cen", "Omega Centauri"}, {"NGC 5139", "ω Cen", "Omega Centauri"}},
        {"M 51", {"NGC 5194/5", "Whirlpool"}, {"NGC 5194/5", "Whirlpool"}},
    };
    for (const auto& c : cases) {
        DeepSkyFacts facts;
        ASSERT_TRUE(DeepSkyFactsOf(c.object, facts)) << c.object;
        EXPECT_EQ(facts.otherNames, c.english) << c.object;
        SetWording(Language::German, nullptr);
        ASSERT_TRUE(DeepSkyFactsOf(c.object, facts));
        EXPECT_EQ(facts.otherNames, c.german) << c.object;
        SetWording(Language::English, FewWords);
    }
}

} // namespace
