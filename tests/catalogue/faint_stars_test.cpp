// The faint stars' record stream: its reader on a small hand-made stream, its faults, and the
// built-in stars against published places.
#include "catalogue/faint_stars.h"

#include "astro/precession.h"
#include "catalogue/catalogues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

void PutU32(std::string& out, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}

// Two stars: RA 90 deg (a quarter turn) then RA 180 deg as a difference of another quarter;
// Dec -45 and +30 deg; magnitude indices 240 (V 10.0) and 40 (V 0.0); B-V indices 48 (1.0) and
// 16 (0.0); classes 6 and 3; HIP 4711 and none.
std::string TwoStars()
{
    std::string s = "SKFS";
    PutU32(s, 1);
    PutU32(s, 2);
    PutU32(s, 1u << 30);
    PutU32(s, 1u << 30);
    PutU32(s, static_cast<std::uint32_t>(static_cast<std::int32_t>(-(1 << 30))));
    PutU32(s, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llround(4294967296.0 / 6.0))));
    s += std::string{static_cast<char>(240), static_cast<char>(40)};
    s += std::string{static_cast<char>(48), static_cast<char>(16)};
    s += std::string{static_cast<char>(6), static_cast<char>(3)};
    PutU32(s, 4711);
    PutU32(s, 0);
    return s;
}

TEST(FaintStarReader, ReadsTheColumnsOfEveryStar)
{
    const std::vector<FaintStar> stars = ReadFaintStars(TwoStars());
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_NEAR(stars[0].ra, kPi / 2.0, 1e-6);
    EXPECT_NEAR(stars[0].dec, -kPi / 4.0, 1e-6);
    EXPECT_NEAR(stars[0].x, 0.0, 1e-6);
    EXPECT_NEAR(stars[0].y, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(stars[0].z, -std::sqrt(0.5), 1e-6);
    EXPECT_FLOAT_EQ(stars[0].mag, 10.0f);
    EXPECT_FLOAT_EQ(stars[0].bv, 1.0f);
    EXPECT_EQ(stars[0].colourClass, 6);
    EXPECT_EQ(stars[0].hip, 4711u);
    EXPECT_NEAR(stars[1].ra, kPi, 1e-6);
    EXPECT_NEAR(stars[1].dec, 30.0 * kDegree, 1e-6);
    EXPECT_NEAR(stars[1].x, -std::cos(30.0 * kDegree), 1e-6);
    EXPECT_FLOAT_EQ(stars[1].mag, 0.0f);
    EXPECT_FLOAT_EQ(stars[1].bv, 0.0f);
    EXPECT_EQ(stars[1].colourClass, 3);
    EXPECT_EQ(stars[1].hip, 0u);
}

TEST(FaintStarReader, RefusesAStreamOfAnotherLayout)
{
    const std::string good = TwoStars();
    std::string otherVersion = good;
    otherVersion[4] = 2;
    const std::string cases[] = {"", "SKF", "XKFS" + good.substr(4), otherVersion, good.substr(0, good.size() - 1),
                                 good + "x"};
    for (const std::string& data : cases) {
        try {
            ReadFaintStars(data);
            ADD_FAILURE() << "read a stream of " << data.size() << " bytes";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.catalogue(), "faintstars");
        }
    }
}

TEST(BuiltInFaintStars, StandWhereTheHipparcosCatalogueHasThem)
{
    // The Hipparcos Catalogue (ESA 1997, hip_main.dat, fields RAdeg, DEdeg, Vmag, pmRA, pmDE):
    // places on the equator of J2000.0 at the epoch J1991.25, with the proper motions (mas a
    // year, pmRA times cos Dec) that carry them to the epoch 2004.0, 12.75 years on. Stars the
    // star catalogue does not hold.
    struct Published { std::uint32_t hip; double raDegrees, decDegrees, vmag, pmRa, pmDec; };
    const Published published[] = {
        {1, 0.00091185, 1.08901332, 9.10, -5.20, -1.88},
        {2, 0.00379737, -19.49883745, 9.27, 181.21, -0.93},
    };
    const std::vector<FaintStar> stars = LoadFaintStars();
    std::map<std::uint32_t, const FaintStar*> byHip;
    for (const FaintStar& s : stars) {
        EXPECT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.0, 1e-5);
        EXPECT_LE(s.mag, 10.5f);
        EXPECT_GE(s.colourClass, 1);
        EXPECT_LE(s.colourClass, 8);
        if (s.hip != 0) {
            EXPECT_EQ(byHip.count(s.hip), 0u) << "HIP " << s.hip << " twice";
            byHip[s.hip] = &s;
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(stars.size(), 500000u);
    EXPECT_GT(byHip.size(), 100000u);
    for (const Published& p : published) {
        ASSERT_EQ(byHip.count(p.hip), 1u) << "HIP " << p.hip;
        const FaintStar& s = *byHip[p.hip];
        double ra = s.ra, dec = s.dec;
        PrecessToChartYear(dec, ra, 2000); // from 2004.0 back to J2000.0
        constexpr double kYears = 2004.0 - 1991.25;
        const double raOff = std::remainder(ra / kDegree - p.raDegrees, 360.0) * std::cos(dec) * 3600.0 -
                             p.pmRa * kYears / 1000.0;
        const double decOff = (dec / kDegree - p.decDegrees) * 3600.0 - p.pmDec * kYears / 1000.0;
        EXPECT_LT(std::hypot(raOff, decOff), 1.0) << "HIP " << p.hip << ": " << raOff << "\", " << decOff << "\"";
        EXPECT_NEAR(s.mag, p.vmag, 0.05) << "HIP " << p.hip;
    }
}

} // namespace
