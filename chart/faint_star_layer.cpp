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

#include <charconv>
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
    for (const auto& [begin, end] : ranges) {
        for (std::uint32_t k = begin; k < end; ++k) {
            const FaintStar& star = stars[k];
            if (!(star.mag < limit))
                continue;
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
            DrawStarMark(canvas, state, q.x, q.y, star.mag, star.colourClass);
            if (recording)
                drawn.push_back({q.x, q.y, k});
        }
    }
}

void AddFaintStarEntries(const std::vector<FaintStarDrawn>& drawn, DrawnLabelList& list)
{
    list.reserve(list.size() + drawn.size());
    for (const FaintStarDrawn& star : drawn) {
        // "x<TAB>y<TAB>name", short enough to need no memory of its own.
        char entry[2 * 12 + 2 + kFaintStarEntryNameMax];
        char* end = std::to_chars(entry, entry + 12, star.x).ptr;
        *end++ = '\t';
        end = std::to_chars(end, end + 12, star.y).ptr;
        *end++ = '\t';
        end += WriteFaintStarEntryName(star.index, end);
        list.add(std::string(entry, end));
    }
}
