// What a click finds when objects overlap: a star in front of a nebula drawn at its size, a
// point inside a large ellipse far from its centre, one object alone, and the order and length
// of the list offered.
#include "core/objects_under_pointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// An ellipse of semi-axes a and b (pixels) round (cx, cy), its major axis turned by `angle`
// degrees from the x axis, as 48 points like the chart's outlines.
std::vector<OutlinePoint> Ellipse(double cx, double cy, double a, double b, double angle)
{
    const double t = angle * 3.14159265358979323846 / 180.0;
    std::vector<OutlinePoint> points;
    for (int k = 0; k < 48; ++k) {
        const double u = 2.0 * 3.14159265358979323846 * k / 48.0;
        const double x = a * std::cos(u), y = b * std::sin(u);
        points.push_back({cx + x * std::cos(t) - y * std::sin(t), cy + x * std::sin(t) + y * std::cos(t)});
    }
    return points;
}

DrawnObject At(double x, double y, int reach = 4)
{
    DrawnObject o;
    o.x = x;
    o.y = y;
    o.left = o.top = o.right = o.bottom = reach;
    return o;
}

DrawnObject Outlined(double x, double y, std::vector<OutlinePoint> outline)
{
    DrawnObject o = At(x, y);
    o.outline = std::move(outline);
    return o;
}

TEST(ObjectsUnderPointer, FindsWhatLiesUnderTheClickNearestFirst)
{
    // 0: M 42 drawn at its size (66' x 60' at zoom 6 is about 60 x 55 pixels), 1: Theta1 Ori A
    // 3 pixels from the click in front of it, 2: a galaxy drawn as a long thin ellipse, 3: a
    // planet alone, 4: Saturn with its ring (9 to the left, 8 to the right).
    const std::vector<DrawnObject> objects = {
        Outlined(100, 100, Ellipse(100, 100, 30, 27, 0)),
        At(103, 98),
        Outlined(300, 100, Ellipse(300, 100, 60, 15, 30)),
        At(50, 250),
        [] { DrawnObject s = At(200, 250); s.left = 9; s.right = 8; return s; }(),
    };
    const struct {
        const char* what;
        double x, y;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"a star in front of M 42: both, the star nearer", 104, 99, {1, 0}},
        {"M 42's centre: both, the nebula nearer", 100, 100, {0, 1}},
        {"inside M 42 far from its centre and from the star", 76, 110, {0}},
        {"just outside M 42's outline", 69, 100, {}},
        {"inside the long ellipse 45 px along its axis from the centre", 300 + 45 * std::cos(0.5236), 100 + 45 * std::sin(0.5236), {2}},
        {"in the long ellipse's box but outside it", 300 + 40 * std::cos(0.5236) + 12 * std::sin(0.5236), 100 + 40 * std::sin(0.5236) - 12 * std::cos(0.5236) - 10, {}},
        {"a planet alone, 4 pixels off: still it", 54, 246, {3}},
        {"a planet alone, 5 pixels off: nothing", 55, 250, {}},
        {"Saturn's ring, 9 pixels left", 191, 250, {4}},
        {"beyond Saturn's ring on the right", 209, 250, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectsUnderPointer(objects, c.x, c.y), c.expected) << c.what;
}

TEST(ObjectsUnderPointer, EqualDistancesKeepTheGivenOrderAndTheListStaysShort)
{
    // Twelve objects on one spot (a crowded cluster at low zoom): the first eight as given.
    const std::vector<DrawnObject> crowd(12, At(10, 10));
    const std::vector<std::size_t> list = ObjectsUnderPointer(crowd, 11, 10);
    EXPECT_EQ(list, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ObjectsUnderPointer(crowd, 11, 10, 3).size(), 3u);
    EXPECT_TRUE(ObjectsUnderPointer({}, 0, 0).empty());
}

TEST(ObjectsUnderPointer, OutlinesOfTooFewPointsOrNotFiniteHoldNothing)
{
    EXPECT_FALSE(InsideOutline({}, 0, 0));
    EXPECT_FALSE(InsideOutline({{0, 0}, {10, 0}}, 5, 0));
    EXPECT_TRUE(InsideOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 5, 5));
    EXPECT_FALSE(InsideOutline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 15, 5));
    DrawnObject lost = At(std::nan(""), 0);
    EXPECT_TRUE(ObjectsUnderPointer({lost}, 0, 0).empty());
}

} // namespace
