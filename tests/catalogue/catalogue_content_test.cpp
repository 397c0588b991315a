// The built-in catalogues: what the program inflates matches the committed text line for line,
// and the text keeps the layouts that the chart's readers rely on.
#include "catalogue/catalogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

namespace {
const char* const kCatalogues[] = {"star1", "star2", "star3", "star4", "star5", "star6", "zstar0", "milkyway", "ngcic", "starids"};

std::string readSource(const std::string& name)
{
    std::ifstream in(std::string(STERNKARTE_CATALOGUE_DIR) + "/" + name + ".txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const CatalogueLists& startupLists()
{
    static const CatalogueLists lists = [] {
        CatalogueLists l;
        LoadStartupCatalogues(l);
        return l;
    }();
    return lists;
}

bool isBreak(const std::string& ra, const std::string& dec)
{
    return ParseCatalogueNumber(ra) == 0.0 && ParseCatalogueNumber(dec) == 0.0;
}
} // namespace

TEST(BuiltInCatalogues, MatchTheCommittedTextLineForLine)
{
    for (const char* name : kCatalogues) {
        SCOPED_TRACE(name);
        const std::string source = readSource(name);
        ASSERT_FALSE(source.empty());
        // Windows-1252 text with CR LF after every line, the last one too.
        ASSERT_GE(source.size(), 2u);
        EXPECT_EQ(source.substr(source.size() - 2), "\r\n");
        for (std::size_t i = 0; i < source.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(source[i]);
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && source[i - 1] == '\r') << "bare LF at byte " << i;
            }
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < source.size() && source[i + 1] == '\n') << "bare CR at byte " << i;
            }
            ASSERT_FALSE(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || (c < 0x20 && c != '\r' && c != '\n'))
                << "byte " << int(c) << " at " << i << " is no Windows-1252 text";
        }
        std::vector<std::string> loaded;
        LoadCatalogue(loaded, name);
        std::vector<std::string> expected;
        std::size_t start = 0;
        for (std::size_t pos; (pos = source.find("\r\n", start)) != std::string::npos; start = pos + 2)
            expected.push_back(source.substr(start, pos - start));
        EXPECT_EQ(loaded, expected);
    }
}

TEST(BuiltInCatalogues, KeepTheirRecordLayouts)
{
    const CatalogueLists& l = startupLists();
    const std::size_t stars = l.starNames.size();
    EXPECT_GT(stars, 4500u);
    EXPECT_EQ(l.starPositionText.size(), 4 * stars);
    EXPECT_EQ(l.constellationList.size(), 5u * 89u);
    EXPECT_EQ(l.deepSkyList.size() % 5, 0u);
    EXPECT_GE(l.deepSkyList.size() / 5, 110u + 12u);
    ASSERT_EQ(l.constellationLines.size() % 2, 0u);
    ASSERT_EQ(l.constellationBoundaries.size() % 2, 0u);

    // Figure lines and boundaries: every polyline is closed by a break, the file ends with one.
    for (const auto* list : {&l.constellationLines, &l.constellationBoundaries}) {
        const std::size_t n = list->size();
        ASSERT_GE(n, 4u);
        EXPECT_TRUE(isBreak((*list)[n - 2], (*list)[n - 1]));
        EXPECT_FALSE(isBreak((*list)[0], (*list)[1]));
        for (std::size_t i = 0; i < n; i += 2) {
            const double ra = ParseCatalogueNumber((*list)[i]);
            const double dec = ParseCatalogueNumber((*list)[i + 1]);
            EXPECT_TRUE(ra >= 0.0 && ra <= 2 * M_PI + 1e-9 && std::fabs(dec) <= M_PI / 2 + 1e-9) << i;
        }
    }
    EXPECT_EQ(std::count(l.constellationLines.begin(), l.constellationLines.end(), "0"), 2 * 150);
    for (std::size_t i = 0; i < l.constellationBoundaries.size(); i += 2)
        if (isBreak(l.constellationBoundaries[i], l.constellationBoundaries[i + 1])) {
            EXPECT_EQ(l.constellationBoundaries[i], "0.00000000");
        }

    StarTable table;
    BuildStarTable(l.starPositionText, table);
    ASSERT_EQ(table.size(), stars);
    for (std::size_t k = 0; k < stars; ++k) {
        const StarRecord& s = table[k];
        ASSERT_TRUE(s.ra >= 0.0 && s.ra < 2 * M_PI && std::fabs(s.dec) <= M_PI / 2) << l.starNames[k];
        ASSERT_TRUE(s.colourClass >= 1 && s.colourClass <= 8) << l.starNames[k];
        ASSERT_LE(l.starNames[k].size(), 40u) << l.starNames[k];
    }
}

TEST(BuiltInCatalogues, HoldTheWellKnownStarsWithTheirDetails)
{
    const CatalogueLists& l = startupLists();
    StarTable table;
    BuildStarTable(l.starPositionText, table);
    std::vector<std::string> details;
    LoadCatalogue(details, "star6");
    ASSERT_EQ(details.size() % 9, 0u);
    ASSERT_EQ(details.size() / 9, l.starNames.size());

    // Every star finds its own details record as the first key that begins with its name line.
    std::set<std::string> unique(l.starNames.begin(), l.starNames.end());
    EXPECT_EQ(unique.size(), l.starNames.size());
    for (const std::string& name : l.starNames) {
        auto first = std::find_if(details.begin(), details.end(), [&, i = std::size_t(0)](const std::string& line) mutable {
            return (i++ % 9 == 0) && line.compare(0, name.size(), name) == 0;
        });
        ASSERT_NE(first, details.end()) << name;
        ASSERT_EQ(*first, name);
    }

    struct Known {
        const char* nameLine;
        double mag;
        int colourClass;
    };
    const Known known[] = {{"CMa Alpha,Sirius", -1.46, 3}, {"Ori Alpha,Beteigeuze", 0.45, 7},
                           {"UMi Alpha,Polarstern", 1.97, 4}, {"Lyr Alpha,Wega", 0.03, 3}};
    for (const Known& k : known) {
        const auto it = std::find(l.starNames.begin(), l.starNames.end(), k.nameLine);
        ASSERT_NE(it, l.starNames.end()) << k.nameLine;
        const StarRecord& s = table[static_cast<std::size_t>(it - l.starNames.begin())];
        EXPECT_NEAR(s.mag, k.mag, 0.1) << k.nameLine;
        EXPECT_EQ(s.colourClass, k.colourClass) << k.nameLine;
    }
}

TEST(BuiltInCatalogues, CarryTheCheckedCorrections)
{
    const CatalogueLists& l = startupLists();
    StarTable table;
    BuildStarTable(l.starPositionText, table);
    std::vector<std::string> details;
    LoadCatalogue(details, "star6");
    auto starIndex = [&](const std::string& nameLine) {
        return static_cast<std::size_t>(std::find(l.starNames.begin(), l.starNames.end(), nameLine) - l.starNames.begin());
    };
    auto detailsOf = [&](const std::string& nameLine) {
        for (std::size_t i = 0; i < details.size(); i += 9)
            if (details[i] == nameLine)
                return std::vector<std::string>(details.begin() + static_cast<std::ptrdiff_t>(i),
                                                details.begin() + static_cast<std::ptrdiff_t>(i + 9));
        return std::vector<std::string>();
    };

    // Greek letters with their digits, names in IAU or German spelling, names that fit the longer line.
    const char* const present[] = {
        "Sgr Epsilon,Kaus Australis", "Oph Epsilon,Yed Posterior", "UMa Lambda,Tania Borealis", "Sco Xi",
        "Sgr Gamma1", "Peg Pi2", "Tau Delta1,Secunda Hyadum", "Tau Delta3", "Dra Psi1 A,Dziban", "Dra Psi2",
        "Ori Psi1", "Eri Ypsilon3", "Del Alpha,Sualocin", "Cas Alpha,Schedar", "Tau 17,Elektra",
        "Tau Eta,Alkyone", "CMa Sigma,Nganurganity", "Cen Alpha1,Rigil Kentaurus", "Ori Theta1 A", "Vel Gamma2",
        "Ind Alpha"};
    for (const char* nameLine : present)
        EXPECT_LT(starIndex(nameLine), l.starNames.size()) << nameLine;
    const char* const absent[] = {"Svalocin", "Shedar", "Electra", "Trapezium", "Perser", "Regor", "Navi",
                                  "Muhlifain", "Algenubi", "Minkar", "Gorgonea", "Sinistra", "Unurgunite",
                                  "HIP 72511", "HIP 72509"};
    for (const std::string& nameLine : l.starNames)
        for (const char* text : absent)
            EXPECT_EQ(nameLine.find(text), std::string::npos) << nameLine;

    // The spurious nearby pair HIP 72511/72509 (V 11.7 and 12.1, J2000 14h49.5m -26.1 deg) is gone under any name.
    for (std::size_t k = 0; k < table.size(); ++k) {
        const double dRa = (table[k].ra - 222.386 * M_PI / 180) * std::cos(table[k].dec);
        const double dDec = table[k].dec + 26.106 * M_PI / 180;
        EXPECT_FALSE(table[k].mag > 9 && std::hypot(dRa, dDec) < 0.5 * M_PI / 180) << l.starNames[k];
    }

    // A luminosity class 0 is no digit of the spectral class ("G2", not "G20" for rho Cas).
    for (std::size_t i = 8; i < details.size(); i += 9) {
        const std::string& sp = details[i];
        const bool twoDigits = std::adjacent_find(sp.begin(), sp.end(), [](char a, char b) {
                                   return std::isdigit(static_cast<unsigned char>(a)) && std::isdigit(static_cast<unsigned char>(b));
                               }) != sp.end();
        EXPECT_FALSE(twoDigits) << details[i - 8] << ": " << sp;
    }
    EXPECT_EQ(detailsOf("Cas Rho").at(8), "G2");

    // Izar is an orange K0 giant, xi Aqr a white A star: the types that B-V contradicted are corrected.
    const std::size_t izar = starIndex("Boo Epsilon,Izar");
    ASSERT_LT(izar, table.size());
    EXPECT_EQ(table[izar].colourClass, 6);
    EXPECT_EQ(detailsOf("Boo Epsilon,Izar").at(8), "K0");
    const std::size_t xiAqr = starIndex("Aqr Xi");
    ASSERT_LT(xiAqr, table.size());
    EXPECT_EQ(table[xiAqr].colourClass, 3);

    // Deep sky: omega Centauri brighter than 4, the Pleiades 1.6, the Rosette at the centre of NGC 2244.
    auto deepSky = [&](const std::string& label) {
        for (std::size_t i = 0; i + 4 < l.deepSkyList.size(); i += 5)
            if (l.deepSkyList[i] == label)
                return std::vector<double>{ParseCatalogueNumber(l.deepSkyList[i + 2]),
                                           ParseCatalogueNumber(l.deepSkyList[i + 3]),
                                           ParseCatalogueNumber(l.deepSkyList[i + 4])};
        return std::vector<double>{99, 0, 0};
    };
    EXPECT_LT(deepSky("5139")[0], 4.0);
    EXPECT_NEAR(deepSky("M 45")[0], 1.6, 0.05);
    const std::vector<double> rosette = deepSky("2237");
    EXPECT_NEAR(rosette[1], 98.03, 0.05);
    EXPECT_NEAR(rosette[2], 4.94, 0.05);

    EXPECT_NE(std::find(l.constellationList.begin(), l.constellationList.end(), "Ph\xF6nix"), l.constellationList.end());
}

