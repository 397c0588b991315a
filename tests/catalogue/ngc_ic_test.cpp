// The built-in NGC and IC catalogue: its layout, today's deep-sky objects first and unchanged,
// and a few objects against published values.
#include "catalogue/catalogues.h"
#include "catalogue/ngc_ic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Record {
    std::string label;
    int type = 0;
    double mag = 0.0, raDeg = 0.0, decDeg = 0.0, major = 0.0, minor = 0.0, angle = 0.0;
    std::string kind, names;
};

const std::map<std::string, Record>& Records()
{
    static const std::map<std::string, Record> records = [] {
        std::map<std::string, Record> read;
        const std::vector<std::string>& l = BuiltInNgcIcLines();
        for (std::size_t i = 0; i + 10 <= l.size(); i += 10) {
            Record r;
            r.label = l[i];
            r.type = static_cast<int>(ParseCatalogueNumber(l[i + 1]));
            r.mag = ParseCatalogueNumber(l[i + 2]);
            r.raDeg = ParseCatalogueNumber(l[i + 3]);
            r.decDeg = ParseCatalogueNumber(l[i + 4]);
            r.major = ParseCatalogueNumber(l[i + 5]);
            r.minor = ParseCatalogueNumber(l[i + 6]);
            r.angle = ParseCatalogueNumber(l[i + 7]);
            r.kind = Cp1252ToUtf8(l[i + 8]);
            r.names = Cp1252ToUtf8(l[i + 9]);
            read[r.label] = r;
        }
        return read;
    }();
    return records;
}

} // namespace

TEST(NgcIcCatalogue, StartsWithTodaysObjectsUnchangedAndHoldsWholeUniqueRecords)
{
    const std::vector<std::string>& lines = BuiltInNgcIcLines();
    ASSERT_EQ(lines.size() % 10, 0u);
    std::vector<std::string> today;
    LoadCatalogue(today, "star4");
    ASSERT_EQ(today.size() % 5, 0u);
    for (std::size_t j = 0; j < today.size() / 5; ++j)
        for (std::size_t k = 0; k < 5; ++k)
            ASSERT_EQ(lines[10 * j + k], today[5 * j + k]) << "record " << j;
    EXPECT_EQ(Records().size(), lines.size() / 10) << "every label once";
    for (const auto& [label, r] : Records()) {
        ASSERT_TRUE(r.type >= 1 && r.type <= 4) << label;
        ASSERT_TRUE(r.raDeg >= 0.0 && r.raDeg < 360.0 && std::fabs(r.decDeg) <= 90.0) << label;
        ASSERT_TRUE(r.major >= r.minor && r.minor >= 0.0 && r.angle >= 0.0 && r.angle < 180.0) << label;
        ASSERT_LE(r.mag, 14.0) << label;
    }
}

TEST(NgcIcCatalogue, ObjectsAgreeWithPublishedValues)
{
    // Position J2000 (SIMBAD), carried to 2004.0 by the catalogue: within 0.1 degree of J2000.
    // Magnitudes within 0.3, axes within 5 %, position angles within 5 degrees.
    struct Case {
        const char* label;
        int type;
        double raDeg, decDeg; // J2000
        double mag;           // < 0: not checked
        double major, minor, angle; // < 0: not checked
        const char* source;
    };
    const Case cases[] = {
        {"891", 1, 35.6392, 42.3491, -1, 13.5, 2.5, 22, "RC3 (de Vaucouleurs et al. 1991): D25 13.5' x 2.5', PA 22"},
        {"253", 1, 11.8881, -25.2883, -1, 27.5, 6.8, 52, "RC3: D25 27.5' x 6.8', PA 52"},
        {"7293", 3, 337.4108, -20.8372, 7.6, -1, -1, -1, "Helix: V 7.6 (Hynes, Planetary Nebulae, 1991)"},
        {"IC 2602", 4, 160.7425, -64.4000, 1.9, -1, -1, -1, "Sky Catalogue 2000.0 vol. 2: V 1.9"},
        {"2244", 4, 97.98, 4.94, 4.8, 24, 24, -1, "Sky Catalogue 2000.0 vol. 2: V 4.8, 24'"},
        {"6543", 3, 269.6392, 66.6331, 8.1, -1, -1, -1, "Cat's Eye: V 8.1 (Sky Catalogue 2000.0)"},
        {"M 31", 1, 10.6847, 41.2690, 3.4, 190.0, 61.7, -1, "SEDS: V 3.4; RC3: D25 190' x 61.7'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.source);
        const auto it = Records().find(c.label);
        ASSERT_NE(it, Records().end());
        const Record& r = it->second;
        EXPECT_EQ(r.type, c.type);
        EXPECT_NEAR(r.raDeg, c.raDeg, 0.1 / std::cos(c.decDeg * 3.14159265358979323846 / 180.0));
        EXPECT_NEAR(r.decDeg, c.decDeg, 0.1);
        if (c.mag >= 0) {
            EXPECT_NEAR(r.mag, c.mag, 0.3);
        }
        if (c.major >= 0) {
            EXPECT_NEAR(r.major, c.major, 0.05 * c.major);
            EXPECT_NEAR(r.minor, c.minor, 0.05 * c.minor);
        }
        if (c.angle >= 0) {
            EXPECT_NEAR(r.angle, c.angle, 5.0);
        }
    }
    // New objects carry their other numbers and names.
    EXPECT_EQ(Records().at("891").names.rfind("NGC 891;C 23;", 0), 0u);
    EXPECT_NE(Records().at("7293").names.find("Helix Nebula"), std::string::npos);
    EXPECT_EQ(Records().at("IC 2602").kind, "Offener Sternhaufen");
}
