// The faint stars: their sky cells against a brute-force scan, their entries in the list of
// drawn stars and their information text.
#include "core/faint_star_info.h"
#include "core/star_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

FaintStar StarAt(double ra, double dec, float mag = 9.0f)
{
    FaintStar s;
    s.ra = static_cast<float>(ra);
    s.dec = static_cast<float>(dec);
    s.x = static_cast<float>(std::cos(dec) * std::cos(ra));
    s.y = static_cast<float>(std::cos(dec) * std::sin(ra));
    s.z = static_cast<float>(std::sin(dec));
    s.mag = mag;
    return s;
}

// Every star within `radius` of the direction, by looking at each star of the table in turn.
std::vector<std::uint32_t> BruteForce(const FaintStarSky& sky, double ra, double dec, double radius)
{
    const double cx = std::cos(dec) * std::cos(ra), cy = std::cos(dec) * std::sin(ra), cz = std::sin(dec);
    const double least = std::cos(radius);
    std::vector<std::uint32_t> found;
    for (std::uint32_t k = 0; k < sky.stars.size(); ++k) {
        const FaintStar& s = sky.stars[k];
        if (s.x * cx + s.y * cy + s.z * cz >= least)
            found.push_back(k);
    }
    return found;
}

// The same stars, visiting only the cells rangesNear gives.
std::vector<std::uint32_t> ThroughCells(const FaintStarSky& sky, double ra, double dec, double radius)
{
    const double cx = std::cos(dec) * std::cos(ra), cy = std::cos(dec) * std::sin(ra), cz = std::sin(dec);
    const double least = std::cos(radius);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    sky.rangesNear(ra, dec, radius, ranges);
    std::vector<std::uint32_t> found;
    for (const auto& [begin, end] : ranges)
        for (std::uint32_t k = begin; k < end; ++k) {
            const FaintStar& s = sky.stars[k];
            if (s.x * cx + s.y * cy + s.z * cz >= least)
                found.push_back(k);
        }
    return found;
}

// Stars spread evenly over the sphere, and some where cells meet: on band and cell borders, at
// 0h and just below 24h, at both poles.
FaintStarSky MadeUpSky()
{
    std::mt19937 random(20040101);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<FaintStar> stars;
    for (int k = 0; k < 40000; ++k)
        stars.push_back(StarAt(2.0 * kPi * unit(random), std::asin(2.0 * unit(random) - 1.0)));
    const double degree = kPi / 180.0;
    for (int band = -90; band <= 90; band += 15)
        for (int cell = 0; cell < 360; cell += 45)
            stars.push_back(StarAt(cell * degree, band * degree));
    stars.push_back(StarAt(2.0 * kPi - 1e-7, 0.3));
    stars.push_back(StarAt(0.0, kPi / 2.0));
    stars.push_back(StarAt(1.0, -kPi / 2.0));
    FaintStarSky sky;
    sky.build(std::move(stars));
    return sky;
}

TEST(FaintStarCells, TheCellsInViewHoldTheSameStarsInTheSameOrderAsAScanOfAll)
{
    const FaintStarSky sky = MadeUpSky();
    std::mt19937 random(986694);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct View {
        double ra, dec, radius;
    };
    std::vector<View> views = {
        {0.0, 0.0, 0.05},          // at 0h: the cells on both sides
        {6.28, 0.2, 0.1},          // just below 24h
        {1.0, kPi / 2.0, 0.2},     // round the north pole
        {4.0, -1.5, 0.2},          // near the south pole
        {3.0, 0.4, 1.4},           // nearly a hemisphere
        {2.0, -0.3, kPi / 2.0},    // a hemisphere: everything
        {5.0, 0.5, 0.0},           // no width at all
    };
    for (int k = 0; k < 200; ++k)
        views.push_back({2.0 * kPi * unit(random) - kPi, std::asin(2.0 * unit(random) - 1.0), 0.5 * unit(random) * unit(random)});
    for (const View& v : views) {
        SCOPED_TRACE(testing::Message() << "ra " << v.ra << " dec " << v.dec << " radius " << v.radius);
        EXPECT_EQ(ThroughCells(sky, v.ra, v.dec, v.radius), BruteForce(sky, v.ra, v.dec, v.radius));
    }
}

TEST(FaintStarCells, TheBuiltInStarsToo)
{
    const FaintStarSky& sky = BuiltInFaintStarSky();
    ASSERT_GT(sky.stars.size(), 500000u);
    std::mt19937 random(105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 12; ++k) {
        const double ra = 2.0 * kPi * unit(random), dec = std::asin(2.0 * unit(random) - 1.0), radius = 0.3 * unit(random);
        SCOPED_TRACE(testing::Message() << "ra " << ra << " dec " << dec << " radius " << radius);
        const std::vector<std::uint32_t> cells = ThroughCells(sky, ra, dec, radius);
        EXPECT_EQ(cells, BruteForce(sky, ra, dec, radius));
    }
}

TEST(FaintStarCells, FilingKeepsTheOrderWithinACell)
{
    // Three stars in one cell and one in another given first: the cell's stars keep their order.
    const double degree = kPi / 180.0;
    std::vector<FaintStar> given = {StarAt(100.5 * degree, 10.5 * degree, 1.0f), StarAt(3.3 * degree, 0.2 * degree, 2.0f),
                                    StarAt(3.1 * degree, 0.9 * degree, 3.0f), StarAt(3.8 * degree, 0.5 * degree, 4.0f)};
    FaintStarSky sky;
    sky.build(given);
    ASSERT_EQ(sky.stars.size(), 4u);
    EXPECT_EQ(sky.stars[0].mag, 2.0f);
    EXPECT_EQ(sky.stars[1].mag, 3.0f);
    EXPECT_EQ(sky.stars[2].mag, 4.0f);
    EXPECT_EQ(sky.stars[3].mag, 1.0f);
    const int cell = 90 * FaintStarSky::kCellsPerBand + 3;
    EXPECT_EQ(sky.cellStart[cell], 0u);
    EXPECT_EQ(sky.cellStart[cell + 1], 3u);
}

TEST(FaintStarEntries, NameTheirStarAndNothingElse)
{
    std::uint32_t index = 7;
    for (const std::uint32_t k : {0u, 1u, 63u, 64u, 4095u, 4096u, 533581u, 16777215u, 4294967295u}) {
        const std::string name = FaintStarEntryName(k);
        EXPECT_LE(name.size(), kFaintStarEntryNameMax);
        EXPECT_TRUE(ReadFaintStarEntryName(name, index)) << k;
        EXPECT_EQ(index, k);
    }
    // A whole entry of a star near the surface's far corner stays within the short strings
    // that need no memory of their own (15 characters).
    EXPECT_LE(std::string("1234\t1234\t").size() + FaintStarEntryName(533581).size(), 15u);
    for (const char* line : {"Tau Eta,Alkyone", "", "\x1f", "\x1f" "12~", "12", "\x1f-3", "\x1f" "0000000"})
        EXPECT_FALSE(ReadFaintStarEntryName(line, index)) << line;
}

TEST(FaintStarInfo, ShowsNumberMagnitudeColourAndPlaceWithoutAName)
{
    FaintStar hip = StarAt((3.0 + 47.0 / 60.0) * 15.0 * kPi / 180.0, 24.0 * kPi / 180.0, 9.35f);
    hip.hip = 17499;
    hip.bv = 0.65625f;
    const std::string text = FaintStarInfoText(hip);
    EXPECT_EQ(text.substr(0, text.find('\n')), "HIP 17499");
    EXPECT_NE(text.find("m = 9,35 mag"), std::string::npos) << text;
    EXPECT_NE(text.find("B-V = 0,66"), std::string::npos) << text;
    EXPECT_NE(text.find("alpha = 3h47m00s"), std::string::npos) << text;
    EXPECT_NE(text.find("delta = "), std::string::npos) << text;
    EXPECT_NE(text.find("2004,0"), std::string::npos) << text;

    FaintStar tycho = hip;
    tycho.hip = 0;
    const std::string tychoText = FaintStarInfoText(tycho);
    EXPECT_EQ(tychoText.substr(0, tychoText.find('\n')), "Tycho-Stern");
    EXPECT_EQ(tychoText.find("HIP"), std::string::npos);
}

} // namespace
