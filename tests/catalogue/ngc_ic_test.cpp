// The built-in NGC and IC catalogue: its layout, today's deep-sky objects first and unchanged,
// and a few objects against published values.
#include "catalogue/catalogues.h"
#include "catalogue/ngc_ic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Record {
    std::string label;
    int type = 0;
    std::string magText;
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
            r.magText = l[i + 2];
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
        // V to 14, or a blue magnitude to 14.8 (V about 0.8 brighter), or none known.
        const bool blue = r.magText.size() > 2 && r.magText.substr(r.magText.size() - 2) == " B";
        ASSERT_LE(r.mag, blue ? 14.8 : 14.0) << label;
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
        {"891", 1, 35.6392, 42.3491, -1, 13.0, 3.0, 22, "OpenNGC (from HyperLEDA): 13.0' x 3.0', PA 22"},
        {"253", 1, 11.8881, -25.2883, -1, 26.8, 4.6, 53, "OpenNGC (from HyperLEDA): 26.8' x 4.6', PA 53"},
        {"7293", 3, 337.4108, -20.8372, 7.6, -1, -1, -1, "Helix: V 7.6 (Hynes, Planetary Nebulae, 1991)"},
        {"IC 2602", 4, 160.7425, -64.4000, 1.9, -1, -1, -1, "Sky Catalogue 2000.0 vol. 2: V 1.9"},
        {"2244", 4, 97.98, 4.94, 4.8, -1, -1, -1, "Sky Catalogue 2000.0 vol. 2: V 4.8 (OpenNGC gives no size)"},
        {"6543", 3, 269.6392, 66.6331, 8.1, -1, -1, -1, "Cat's Eye: V 8.1 (Sky Catalogue 2000.0)"},
        {"M 31", 1, 10.6847, 41.2690, 3.4, 177.8, 69.7, 35, "SEDS: V 3.4; OpenNGC: 177.8' x 69.7', PA 35"},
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

TEST(NgcIcCatalogue, WellKnownObjectsCarryTheirPublishedOpenNgcValues)
{
    // OpenNGC (Mattia Verga, release v20210306): J2000 place, axes (arc minutes), position angle
    // and magnitude with its band; the Messier objects' magnitudes are V from the SEDS Messier
    // database. IC 1396 has no magnitude in OpenNGC (V 3.5, Sky Catalogue 2000.0 vol. 2).
    struct Case {
        const char* label;
        double raDeg, decDeg, major, minor, angle;
        const char* magText;
        const char* source;
        double placeTolerance = 0.07;
    };
    const Case cases[] = {
        {"M 31", 10.6848, 41.2691, 177.8, 69.7, 35, "3.4", "OpenNGC NGC 224; SEDS V 3.4"},
        // The Messier objects stand at OpenNGC's places too (the list they came from had M 44
        // 19' and M 41 14' away).
        {"M 42", 83.8187, -5.3897, 90.0, 60.0, 0, "4", "OpenNGC NGC 1976 (no angle); SEDS V 4.0"},
        {"M 44", 130.0925, 19.6721, 108.6, 108.6, 0, "3.1", "OpenNGC NGC 2632; SEDS V 3.1"},
        {"M 41", 101.4997, -20.7542, 12.0, 12.0, 0, "4.5", "OpenNGC NGC 2287; SEDS V 4.5"},
        {"M 51", 202.4696, 47.1952, 13.7, 11.7, 163, "8.1", "OpenNGC NGC 5194"},
        {"M 104", 189.9976, -11.6231, 8.4, 4.9, 90, "8.3", "OpenNGC NGC 4594"},
        {"2079", 84.9067, -69.7572, 1.1, 0.9, 160, "11.69 B", "OpenNGC NGC 2079: 05h39m37.6s -69 45' 26\", B 11.69"},
        {"7000", 314.8214, 44.5288, 120.0, 30.0, 0, "4 B", "OpenNGC NGC 7000: B 4.0"},
        {"IC 434", 85.2537, -2.4538, 90.0, 30.0, 0, "11 B", "OpenNGC IC 434: B 11.0"},
        {"IC 1396", 324.7401, 57.4891, 14.0, 4.0, 0, "3.5", "OpenNGC IC 1396: 14' x 4'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": " + c.source);
        const auto it = Records().find(c.label);
        ASSERT_NE(it, Records().end());
        const Record& r = it->second;
        // The catalogue holds places at 2004.0: four years of precession move them by 0.06 degrees
        // at most, far less than the misplacements of degrees this table guards against.
        const double k = 3.14159265358979323846 / 180.0;
        const double cosSep = std::sin(r.decDeg * k) * std::sin(c.decDeg * k)
                              + std::cos(r.decDeg * k) * std::cos(c.decDeg * k) * std::cos((r.raDeg - c.raDeg) * k);
        EXPECT_LT(std::acos(std::min(1.0, cosSep)) / k, c.placeTolerance);
        EXPECT_DOUBLE_EQ(r.major, c.major);
        EXPECT_DOUBLE_EQ(r.minor, c.minor);
        EXPECT_DOUBLE_EQ(r.angle, c.angle);
        EXPECT_EQ(r.magText, c.magText);
    }
    // The Rosette's cluster has no published size and keeps its symbol; NGC 1980 is the 9.3'
    // region of Orion's sword, not a 4 degree circle.
    EXPECT_EQ(Records().at("2244").major, 0.0);
    EXPECT_EQ(Records().at("1980").major, 9.3);
}
