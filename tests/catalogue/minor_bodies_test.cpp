// The built-in comets and asteroids: the line reader's cases and the compiled catalogue's content.
#include "catalogue/catalogues.h"
#include "catalogue/minor_bodies.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ParseMinorBodyLine, ReadsAsteroidsAndComets)
{
    MinorBodyRecord r;
    std::string why;
    ASSERT_TRUE(ParseMinorBodyLine("A|1|Ceres|A801 AA|3.33|0.12|59800|2.766619044655007|.07863575691875528|"
                                   "10.58679512153367|80.2664361119415|73.53162522557164|334.3271698971151",
                                   r, why))
        << why;
    EXPECT_EQ(r.kind, MinorBodyKind::Asteroid);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.name, "Ceres");
    EXPECT_EQ(r.designation, "A801 AA");
    EXPECT_DOUBLE_EQ(r.magnitudeParameter, 3.33);
    EXPECT_DOUBLE_EQ(r.eccentricity, 0.07863575691875528);
    EXPECT_DOUBLE_EQ(r.perihelionDistanceAu, 2.766619044655007 * (1.0 - 0.07863575691875528));
    ASSERT_TRUE(ParseMinorBodyLine("C|C/2020 F3|NEOWISE|59050|.29|.999|128.9|61.0|37.3|2459034.17|12.|10", r, why))
        << why;
    EXPECT_EQ(r.kind, MinorBodyKind::Comet);
    EXPECT_EQ(r.designation, "C/2020 F3");
    EXPECT_EQ(r.name, "NEOWISE");
    EXPECT_DOUBLE_EQ(r.perihelionJd, 2459034.17);
    EXPECT_DOUBLE_EQ(r.magnitudeParameter, 12.0);
    // A comet without a name, and a hyperbola.
    EXPECT_TRUE(ParseMinorBodyLine("C|C/2000 S5||51827|.6018|1.02|53.82|341.63|291.48|2451844.14|9.9|10", r, why));
}

TEST(ParseMinorBodyLine, RefusesBrokenLinesWithAReason)
{
    const char* const lines[] = {
        "",
        "X|1|a",
        "A|1|Ceres|A801 AA|3.33|0.12|59800|2.77|0.08|10.6|80.3|73.5",           // a field short
        "A|0|Ceres|A801 AA|3.33|0.12|59800|2.77|0.08|10.6|80.3|73.5|334.3",      // number 0
        "A|1.5|Ceres|A801 AA|3.33|0.12|59800|2.77|0.08|10.6|80.3|73.5|334.3",    // number not whole
        "A|1|Ceres|A801 AA|3,33|0.12|59800|2.77|0.08|10.6|80.3|73.5|334.3",      // decimal comma
        "A|1|Ceres|A801 AA|nan|0.12|59800|2.77|0.08|10.6|80.3|73.5|334.3",       // not finite
        "A|1|Ceres|A801 AA|3.33|0.12|59800|2.77|1.0|10.6|80.3|73.5|334.3",       // e = 1 for an asteroid
        "A|1|Ceres|A801 AA|3.33|0.12|59800|-2.77|0.08|10.6|80.3|73.5|334.3",     // a < 0
        "A|1|Ceres|A801 AA|3.33|0.12|59800|2.77|0.08|190|80.3|73.5|334.3",       // i > 180
        "C||NEOWISE|59050|.29|.999|128.9|61.0|37.3|2459034.17|12.|10",           // no designation
        "C|C/2020 F3|NEOWISE|59050|0|.999|128.9|61.0|37.3|2459034.17|12.|10",    // q = 0
        "C|C/2020 F3|NEOWISE|59050|.29|-1|128.9|61.0|37.3|2459034.17|12.|10",    // e < 0
        "C|C/2020 F3|NEOWISE|59050|.29|.999|128.9|61.0|37.3|2459034.17|12.|1e999",  // overflow
        "C|C/2020 F3|NEOWISE|59050|.29|.999|128.9|61.0|37.3|2459034.17|12.|10|",    // a field too many
    };
    for (const char* line : lines) {
        MinorBodyRecord r;
        r.name = "unchanged";
        std::string why;
        EXPECT_FALSE(ParseMinorBodyLine(line, r, why)) << line;
        EXPECT_FALSE(why.empty()) << line;
        EXPECT_EQ(r.name, "unchanged") << line;
    }
    MinorBodyRecord r;
    std::string why;
    EXPECT_FALSE(ParseMinorBodyLine("C|" + std::string(200, 'x') + "|n|1|1|0.5|1|1|1|1|1|1", r, why));
}

// The compiled catalogue: JPL's elements of epoch MJD 59800 (2022 August 9) for the asteroids,
// the four first asteroids and the comets the compiler insists on, numbers unique and in order.
TEST(BuiltInMinorBodies, HoldTheBrightAsteroidsAndTheComets)
{
    const std::vector<MinorBodyRecord>& bodies = BuiltInMinorBodies();
    int asteroids = 0, comets = 0, previous = 0;
    std::set<std::string> names;
    for (const MinorBodyRecord& b : bodies) {
        if (b.kind == MinorBodyKind::Asteroid) {
            ++asteroids;
            EXPECT_GT(b.number, previous);
            previous = b.number;
        } else {
            ++comets;
        }
        names.insert(b.kind == MinorBodyKind::Asteroid ? std::to_string(b.number) + " " + b.name : b.designation);
    }
    EXPECT_GT(asteroids, 300);
    EXPECT_GT(comets, 1000);
    EXPECT_LE(asteroids + comets, 2200);
    for (const char* name : {"1 Ceres", "2 Pallas", "3 Juno", "4 Vesta", "1P", "2P", "12P", "C/2020 F3"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_EQ(BuiltInAsteroidEpochMjd(bodies), 59800.0);
    EXPECT_EQ(bodies.front().name, "Ceres");
    EXPECT_NEAR(bodies.front().semiMajorAxisAu, 2.7666, 1e-4);
}

} // namespace
