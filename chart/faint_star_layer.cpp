#include "chart/faint_star_layer.h"

#include "astro/precession.h"
#include "astro/rotation.h"
#include "chart/chart_canvas.h"
#include "chart/chart_view.h"
#include "chart/star_layer.h"
#include "core/drawn_label_list.h"
#include "core/faint_star_info.h"
#include "core/sky_point.h"
#include "core/star_cells.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

void DrawFaintStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const FaintStarSky& sky,
                        std::vector<FaintStarDrawn>& drawn)
{
    if (sky.stars.empty() || !(state.magLimit > -30.0))
        return;
    const double reachableCosine = ReachableCosine(view);
    // The centre's unit vector on the chart's frame, and on the catalogue's, where the cells are.
    const double cx = view.cosCentreDec * view.cosCentreRa, cy = view.cosCentreDec * view.sinCentreRa,
                 cz = view.sinCentreDec;
    const bool precess = state.precessionOn;
    const RotationMatrix m = precess ? ChartYearPrecessionMatrix(state.chartYear) : RotationMatrix{};
    double kx = cx, ky = cy, kz = cz;
    if (precess) { // the matrix turns the catalogue's frame into the year's: its transpose turns back
        kx = m.a11 * cx + m.a21 * cy + m.a31 * cz;
        ky = m.a12 * cx + m.a22 * cy + m.a32 * cz;
        kz = m.a13 * cx + m.a23 * cy + m.a33 * cz;
    }
    // Room for the single precision of the stored vectors (a few parts in 10^7).
    constexpr double kSinglePrecisionRoom = 1e-6;
    const double radius = reachableCosine > -1.0 && reachableCosine <= 1.0
                              ? std::acos(reachableCosine) + kSinglePrecisionRoom
                              : std::numeric_limits<double>::infinity();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    sky.rangesNear(std::atan2(ky, kx), std::atan2(kz, std::hypot(kx, ky)), radius, ranges);

    const bool recording = state.showStarInfo;
    const float limit = static_cast<float>(state.magLimit);
    const FaintStar* stars = sky.stars.data();
    const std::uint32_t* cellStart = sky.cellStart.data();
    const std::uint32_t* const cellEnd = cellStart + sky.cellStart.size();
    for (const auto& [begin, end] : ranges) {
        // The cells of the range one by one, each brightest first: its stars down to the limit
        // are those before the first one too faint. They are drawn faintest first, so that a
        // brighter star sharing a pixel stays on top, and listed brightest first, so that a
        // press finds the brighter one.
        const std::uint32_t* cell = std::upper_bound(cellStart, cellEnd, begin) - 1;
        for (; cell + 1 < cellEnd && *cell < end; ++cell) {
            const auto c = static_cast<std::size_t>(cell - cellStart);
            if (c < sky.cellBrightest.size() && !(sky.cellBrightest[c] < limit))
                continue; // nothing in the cell bright enough
            const std::uint32_t first = std::max(*cell, begin), last = std::min(cell[1], end);
            std::uint32_t shown = first;
            while (shown < last && stars[shown].mag < limit)
                ++shown;
            const std::size_t listedBefore = drawn.size();
            for (std::uint32_t k = shown; k-- > first;) {
                const FaintStar& star = stars[k];
                SkyPoint p;
                p.x = star.x;
                p.y = star.y;
                p.z = star.z;
                if (precess)
                    ApplyMatrix(m, p.x, p.y, p.z);
                if (p.x * cx + p.y * cy + p.z * cz < reachableCosine)
                    continue;
                if (precess) {
                    p.ra = std::atan2(p.y, p.x);
                    p.dec = std::atan2(p.z, std::hypot(p.x, p.y));
                } else {
                    p.ra = star.ra;
                    p.dec = star.dec;
                }
                const ProjectedPoint q = view.project(p);
                if (!ChartView::isVisible(q) || !view.isInsideSurface(q))
                    continue;
                DrawStarMarkInColour(canvas, state, q.x, q.y, star.mag,
                                     FaintStarColour(star.colourClass, star.mag, state.colouredStars));
                if (recording)
                    drawn.push_back({q.x, q.y, k});
            }
            std::reverse(drawn.begin() + static_cast<std::ptrdiff_t>(listedBefore), drawn.end());
        }
    }
}

Rgb FaintStarColour(int colourClass, double magnitude, bool coloured)
{
    constexpr double kFadeFrom = 6.0;   // brighter than this: the colour of the class as it is
    constexpr double kFadeStep = 0.5;   // one shade per half magnitude
    constexpr int kFadeSteps = 9;       // the last shade from 10.5 on
    constexpr double kColourLost = 0.7; // of the colour's saturation, at the last shade
    constexpr double kLightLost = 0.45; // of its light, at the last shade
    const Rgb c = coloured ? StarColour(colourClass) : colours::white;
    const double steps = std::isfinite(magnitude) ? std::floor((magnitude - kFadeFrom) / kFadeStep) : 0.0;
    const double t = std::clamp(steps, 0.0, static_cast<double>(kFadeSteps)) / kFadeSteps;
    const double grey = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    const double keep = 1.0 - kColourLost * t, light = 1.0 - kLightLost * t;
    auto channel = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround((grey + (v - grey) * keep) * light), 0L, 255L));
    };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

void AddFaintStarEntries(const std::vector<FaintStarDrawn>& drawn, DrawnLabelList& list)
{
    std::vector<DrawnFaintStar> all = list.faintStars();
    all.insert(all.end(), drawn.begin(), drawn.end());
    list.replaceFaintStars(std::move(all));
}
