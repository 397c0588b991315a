#include "chart/milky_way_layer.h"

#include "astro/precession.h"
#include "astro/rotation.h"
#include "chart/chart_view.h"
#include "core/chart_state.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x = 0.0, y = 0.0, z = 0.0;
};

Vec Cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The north galactic pole (J2000.0: 12h 51m 26.3s, +27° 07′ 42″; the IAU 1958 definition, as
// given in the Explanatory Supplement to the Astronomical Almanac). No level reaches within
// tens of degrees of it, so it serves as the point known to lie outside every level.
Vec NorthGalacticPole()
{
    const double ra = 192.85948 * kPi / 180.0, dec = 27.12825 * kPi / 180.0;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// Whether the great-circle arc from g to c (shorter than half a circle) crosses the short
// edge from a to b.
bool ArcCrossesEdge(const Vec& g, const Vec& c, const Vec& n, const Vec& a, const Vec& b)
{
    const double sa = Dot(n, a), sb = Dot(n, b);
    if ((sa > 0.0) == (sb > 0.0))
        return false;
    Vec x = Cross(n, Cross(a, b));
    if (Dot(x, {a.x + b.x, a.y + b.y, a.z + b.z}) < 0.0)
        x = {-x.x, -x.y, -x.z};
    return Dot(Cross(g, x), n) > 0.0 && Dot(Cross(x, c), n) > 0.0;
}

// Whether a point in chart pixels lies in the rings by the even-odd rule.
bool InsideRings(const std::vector<CanvasRing>& rings, double px, double py)
{
    bool inside = false;
    for (const CanvasRing& ring : rings) {
        if (ring.size() < 3)
            continue;
        double x = 0.0;
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if (EdgeCrossesRow(ring[j], ring[i], py, x) && px < x)
                inside = !inside;
    }
    return inside;
}

// The projection of a point as the chart's view makes it (ChartView::project), unrounded: the
// offset from the chart centre in pixels and the cosine of the distance from the centre.
struct Projected {
    double dx = 0.0, dy = 0.0, cosDistance = 0.0;
};

Projected Project(const ChartView& view, const Vec& p)
{
    const double cosDecCosDelta = view.cosCentreRa * p.x + view.sinCentreRa * p.y;
    const double cosDecSinDelta = view.sinCentreRa * p.x - view.cosCentreRa * p.y;
    return {view.radius * cosDecSinDelta, view.radius * (view.sinCentreDec * cosDecCosDelta - view.cosCentreDec * p.z),
            p.z * view.sinCentreDec + view.cosCentreDec * cosDecCosDelta};
}

} // namespace

Rgb MilkyWayColour(int level)
{
    static constexpr std::array<Rgb, kMilkyWayLevels> kColours{
        {{20, 24, 36}, {28, 33, 50}, {37, 44, 65}, {47, 56, 82}, {58, 69, 100}}};
    return kColours[static_cast<std::size_t>(std::clamp(level, 1, kMilkyWayLevels) - 1)];
}

Rgb MilkyWayPaperColour(Rgb colour, bool& isMilkyWay)
{
    for (int level = 1; level <= kMilkyWayLevels; ++level)
        if (colour == MilkyWayColour(level)) {
            isMilkyWay = true;
            const auto grey = static_cast<std::uint8_t>(240 - 8 * (level - 1));
            return {grey, grey, grey};
        }
    isMilkyWay = false;
    return colour;
}

std::vector<std::vector<CanvasRing>> MilkyWayOutlineOnChart(const ChartView& view, const ChartState& state,
                                                            const std::vector<MilkyWayRing>& rings)
{
    const bool precess = state.precessionOn;
    const RotationMatrix matrix = precess ? ChartYearPrecessionMatrix(state.chartYear) : RotationMatrix{};
    auto turned = [&](Vec v) {
        if (precess)
            ApplyMatrix(matrix, v.x, v.y, v.z);
        return v;
    };
    const double cx = view.centreX + 0.5, cy = view.centreY + 0.5, radius = view.radius;
    // A point on the horizon circle in the direction of the offset (dx, dy).
    auto onHorizon = [&](double dx, double dy, CanvasRing& out) {
        const double length = std::hypot(dx, dy);
        if (length > 0.0)
            out.push_back({cx + dx * radius / length, cy + dy * radius / length});
    };

    std::vector<std::vector<CanvasRing>> levels(kMilkyWayLevels);
    std::vector<Projected> projected;
    for (const MilkyWayRing& ring : rings) {
        if (ring.level < 1 || ring.level > kMilkyWayLevels || ring.points.size() < 3)
            continue;
        projected.clear();
        bool anyVisible = false;
        for (const MilkyWayPoint& p : ring.points) {
            projected.push_back(Project(view, turned({p.x, p.y, p.z})));
            anyVisible = anyVisible || projected.back().cosDistance >= 0.0;
        }
        CanvasRing out;
        if (anyVisible) {
            // Visible points as they are; a hidden one moved out to the horizon in its own
            // direction, and where an edge passes the horizon, the point where it does.
            out.reserve(projected.size() + 8);
            for (std::size_t i = 0; i < projected.size(); ++i) {
                const Projected& a = projected[i];
                const Projected& b = projected[(i + 1) % projected.size()];
                if (a.cosDistance >= 0.0)
                    out.push_back({cx + a.dx, cy + a.dy});
                else
                    onHorizon(a.dx, a.dy, out);
                if ((a.cosDistance >= 0.0) != (b.cosDistance >= 0.0)) {
                    const double t = a.cosDistance / (a.cosDistance - b.cosDistance);
                    onHorizon(a.dx + t * (b.dx - a.dx), a.dy + t * (b.dy - a.dy), out);
                }
            }
        } else {
            // Wholly behind: moved to the horizon it bounds nothing on the near side, but it
            // still decides, with the others, which side of the horizon the fill is on.
            for (const Projected& a : projected)
                onHorizon(a.dx, a.dy, out);
        }
        levels[static_cast<std::size_t>(ring.level - 1)].push_back(std::move(out));
    }

    // Closing a ring along the horizon one way round or the other can only turn the whole disc
    // inside out. The chart centre settles which: it lies in a level where the arc from the
    // galactic pole (outside every level) to it crosses the level's rings an odd number of times.
    const Vec centre{view.cosCentreDec * view.cosCentreRa, view.cosCentreDec * view.sinCentreRa, view.sinCentreDec};
    const Vec pole = turned(NorthGalacticPole());
    const Vec normal = Cross(pole, centre);
    constexpr int kHorizonPoints = 720;
    for (int level = 1; level <= kMilkyWayLevels; ++level) {
        bool centreInside = false;
        for (const MilkyWayRing& ring : rings) {
            if (ring.level != level || ring.points.size() < 3)
                continue;
            for (std::size_t i = 0, j = ring.points.size() - 1; i < ring.points.size(); j = i++) {
                const MilkyWayPoint& a = ring.points[j];
                const MilkyWayPoint& b = ring.points[i];
                if (ArcCrossesEdge(pole, centre, normal, turned({a.x, a.y, a.z}), turned({b.x, b.y, b.z})))
                    centreInside = !centreInside;
            }
        }
        std::vector<CanvasRing>& chartRings = levels[static_cast<std::size_t>(level - 1)];
        if (chartRings.empty() || centreInside == InsideRings(chartRings, cx, cy))
            continue;
        CanvasRing horizon;
        horizon.reserve(kHorizonPoints);
        for (int k = 0; k < kHorizonPoints; ++k) {
            const double angle = 2.0 * kPi * k / kHorizonPoints;
            horizon.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
        }
        chartRings.push_back(std::move(horizon));
    }
    return levels;
}

namespace {

// Whether a ring's points in chart pixels all lie beyond one side of the surface (with a pixel
// of room for the smoothed edge): its area then covers no pixel of the surface, and leaving it
// out changes nothing that is drawn.
bool RingMissesSurface(const CanvasRing& ring, double width, double height)
{
    constexpr double kRoom = 1.0;
    double left = ring.front().x, right = left, top = ring.front().y, bottom = top;
    for (const CanvasPoint& p : ring) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right < -kRoom || bottom < -kRoom || left > width + kRoom || top > height + kRoom;
}

// The outline of the last view, kept while the view rests: a paint that looks at the same sky
// through the same surface fills the kept rings and projects nothing.
struct KeptOutline {
    const std::vector<MilkyWayRing>* rings = nullptr;
    double ringSum = 0.0;
    std::array<double, 10> key{};
    bool valid = false;
    std::uint64_t version = 0;
    std::vector<std::vector<CanvasRing>> levels;
};

} // namespace

const std::vector<std::vector<CanvasRing>>& MilkyWayOutlineInView(const ChartView& view, const ChartState& state,
                                                                  const std::vector<MilkyWayRing>& rings,
                                                                  std::uint64_t* version)
{
    static std::atomic<std::uint64_t> versions{0};
    thread_local KeptOutline kept;
    const std::array<double, 10> key{view.cosCentreRa,
                                     view.sinCentreRa,
                                     view.cosCentreDec,
                                     view.sinCentreDec,
                                     view.radius,
                                     static_cast<double>(view.centreX),
                                     static_cast<double>(view.centreY),
                                     static_cast<double>(view.width()) * 65536.0 + view.height(),
                                     state.precessionOn ? 1.0 : 0.0,
                                     state.precessionOn ? static_cast<double>(state.chartYear) : 0.0};
    // A sum over the rings (their levels, sizes, memory and first points) tells rings that took
    // the place of others at the same address.
    double ringSum = static_cast<double>(rings.size());
    for (const MilkyWayRing& ring : rings) {
        ringSum += ring.level + 7.0 * static_cast<double>(ring.points.size()) +
                   static_cast<double>(reinterpret_cast<std::uintptr_t>(ring.points.data()) % 1000003u);
        if (!ring.points.empty())
            ringSum += ring.points.front().x + 2.0 * ring.points.front().y + 3.0 * ring.points.front().z;
    }
    if (kept.valid && kept.rings == &rings && kept.ringSum == ringSum && kept.key == key) {
        if (version != nullptr)
            *version = kept.version;
        return kept.levels;
    }
    kept.valid = false;
    kept.levels = MilkyWayOutlineOnChart(view, state, rings);
    const double width = view.width(), height = view.height();
    for (std::vector<CanvasRing>& level : kept.levels)
        level.erase(std::remove_if(level.begin(), level.end(),
                                   [&](const CanvasRing& ring) {
                                       return ring.size() < 3 || RingMissesSurface(ring, width, height);
                                   }),
                    level.end());
    kept.rings = &rings;
    kept.ringSum = ringSum;
    kept.key = key;
    kept.valid = true;
    kept.version = ++versions;
    if (version != nullptr)
        *version = kept.version;
    return kept.levels;
}

void DrawMilkyWayLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state,
                       const std::vector<MilkyWayRing>& rings)
{
    std::uint64_t version = 0;
    const std::vector<std::vector<CanvasRing>>& levels = MilkyWayOutlineInView(view, state, rings, &version);
    std::vector<Rgb> colours;
    for (std::size_t k = 0; k < levels.size(); ++k)
        colours.push_back(MilkyWayColour(static_cast<int>(k) + 1));
    canvas.fillPolygonLevels(levels, colours, version);
}
