#include "core/star_cells.h"

#include "astro/angle_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The cell of a direction in a grid of `bands` declination bands from the south pole up, each
// cut into `cellsPerBand` cells of right ascension from 0h; the declination may stray a little
// beyond a pole by rounding.
int CellOf(double ra, double dec, int bands, int cellsPerBand)
{
    const double bandHeight = kPi / bands, cellWidth = kTwoPi / cellsPerBand;
    double r = ra;
    if (!(r >= 0.0 && r < kTwoPi)) {
        r = std::fmod(r, kTwoPi);
        if (r < 0.0)
            r += kTwoPi;
    }
    // Both quotients are at least 0, so the conversion rounds down.
    const int band = std::clamp(static_cast<int>(std::max(dec + kHalfPi, 0.0) * (1.0 / bandHeight)), 0, bands - 1);
    const int cell = std::clamp(static_cast<int>(r * (1.0 / cellWidth)), 0, cellsPerBand - 1);
    return band * cellsPerBand + cell;
}

int CellOf(double ra, double dec)
{
    return CellOf(ra, dec, StarSketches::kBands, StarSketches::kCellsPerBand);
}

} // namespace

void StarSketches::build(const StarTable& table, const std::vector<SkyPoint>& points)
{
    const std::size_t n = std::min(table.size(), points.size());
    std::vector<std::uint32_t> cellOfStar(n);
    cellStart.assign(kCells + 1, 0);
    for (std::size_t k = 0; k < n; ++k) {
        const StarRecord& star = table[k];
        const SkyPoint& p = points[k];
        int cell = kCells - 1; // no place on the sky
        // The catalogue's own angles where they name the vector's direction to the last bits
        // (a declination within the poles, a right ascension of a few turns at most), else the
        // angles of the vector itself: the cell is always the one of the direction tested.
        if (std::abs(star.dec) <= kHalfPi && std::abs(star.ra) < 64.0)
            cell = CellOf(star.ra, star.dec);
        else if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            cell = CellOf(std::atan2(p.y, p.x), std::atan2(p.z, std::hypot(p.x, p.y)));
        cellOfStar[k] = static_cast<std::uint32_t>(cell);
        ++cellStart[cell + 1];
    }
    for (int c = 0; c < kCells; ++c)
        cellStart[c + 1] += cellStart[c];
    sketches.resize(n);
    stars.resize(n);
    std::vector<std::uint32_t> next(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = next[cellOfStar[k]]++;
        const SkyPoint& p = points[k];
        sketches[i] = StarSketch{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z),
                                 static_cast<float>(table[k].mag)};
        stars[i] = static_cast<std::uint32_t>(k);
    }
}

void StarSketches::rangesNear(double ra, double dec, double radius,
                              std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) const
{
    ranges.clear();
    if (cellStart.size() != static_cast<std::size_t>(kCells) + 1)
        return;
    if (!CellRangesNear(kBands, kCellsPerBand, cellStart, ra, dec, radius, ranges))
        ranges.emplace_back(cellStart.front(), cellStart.back());
    else
        ranges.emplace_back(cellStart[kCells - 1], cellStart[kCells]);
}

bool CellRangesNear(int bands, int cellsPerBand, const std::vector<std::uint32_t>& cellStart, double ra, double dec,
                    double radius, std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges)
{
    const double bandHeight = kPi / bands;
    const double cellWidth = kTwoPi / cellsPerBand;
    // Room for the rounding of the angles the stars are filed by, and of the centre's.
    constexpr double kMargin = 1e-6;
    const double reach = radius + kMargin;
    if (!(reach < kHalfPi) || !std::isfinite(ra) || !(std::abs(dec) <= kHalfPi))
        return false;
    const double low = dec - reach, high = dec + reach;
    const int firstBand = std::clamp(static_cast<int>(std::floor((low + kHalfPi) / bandHeight)), 0, bands - 1);
    const int lastBand = std::clamp(static_cast<int>(std::floor((high + kHalfPi) / bandHeight)), 0, bands - 1);
    // A cap around a pole spans every right ascension; any other spans at most
    // asin(sin(radius) / cos(dec)) either side of its centre's.
    bool everyRa = !(high < kHalfPi && low > -kHalfPi);
    int firstCell = 0, lastCell = cellsPerBand - 1;
    if (!everyRa) {
        const double half = std::asin(std::min(1.0, std::sin(reach) / std::cos(dec))) + kMargin;
        const double from = std::floor((ra - half) / cellWidth), to = std::floor((ra + half) / cellWidth);
        if (!(to - from + 1.0 < cellsPerBand)) {
            everyRa = true;
        } else {
            firstCell = static_cast<int>(from - cellsPerBand * std::floor(from / cellsPerBand));
            lastCell = static_cast<int>(to - cellsPerBand * std::floor(to / cellsPerBand));
        }
    }
    for (int band = firstBand; band <= lastBand; ++band) {
        const int base = band * cellsPerBand;
        if (everyRa) {
            ranges.emplace_back(cellStart[base], cellStart[base + cellsPerBand]);
        } else if (firstCell <= lastCell) {
            ranges.emplace_back(cellStart[base + firstCell], cellStart[base + lastCell + 1]);
        } else { // across 0h
            ranges.emplace_back(cellStart[base + firstCell], cellStart[base + cellsPerBand]);
            ranges.emplace_back(cellStart[base], cellStart[base + lastCell + 1]);
        }
    }
    return true;
}

void FaintStarSky::build(std::vector<FaintStar> given)
{
    const std::size_t n = given.size();
    std::vector<std::uint32_t> cellOfStar(n);
    cellStart.assign(kCells + 1, 0);
    bool filedAlready = true;
    for (std::size_t k = 0; k < n; ++k) {
        cellOfStar[k] = static_cast<std::uint32_t>(CellOf(given[k].ra, given[k].dec, kBands, kCellsPerBand));
        ++cellStart[cellOfStar[k] + 1];
        filedAlready = filedAlready && (k == 0 || cellOfStar[k - 1] <= cellOfStar[k]);
    }
    for (int c = 0; c < kCells; ++c)
        cellStart[c + 1] += cellStart[c];
    if (filedAlready) { // the order the compiler writes: nothing to move between cells
        stars = std::move(given);
    } else {
        std::vector<std::uint32_t> next(cellStart.begin(), cellStart.end() - 1);
        stars.assign(n, FaintStar{});
        for (std::size_t k = 0; k < n; ++k)
            stars[next[cellOfStar[k]]++] = given[k];
        std::vector<FaintStar>().swap(given);
    }
    // Brightest first within each cell, so that a paint stops at the first star too faint.
    for (int c = 0; c < kCells; ++c)
        std::stable_sort(stars.begin() + cellStart[c], stars.begin() + cellStart[c + 1],
                         [](const FaintStar& a, const FaintStar& b) { return a.mag < b.mag; });
    // Each cell's brightest magnitude beside the others, so that a paint passes over a cell with
    // nothing bright enough without reading its stars.
    cellBrightest.assign(kCells, std::numeric_limits<float>::infinity());
    for (int c = 0; c < kCells; ++c)
        if (cellStart[c] < cellStart[c + 1])
            cellBrightest[c] = stars[cellStart[c]].mag;
}

void FaintStarSky::rangesNear(double ra, double dec, double radius,
                              std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) const
{
    ranges.clear();
    if (cellStart.size() != static_cast<std::size_t>(kCells) + 1)
        return;
    if (!CellRangesNear(kBands, kCellsPerBand, cellStart, ra, dec, radius, ranges)) {
        ranges.emplace_back(cellStart.front(), cellStart.back());
        return;
    }
    // In table order, and runs that meet joined into one.
    std::sort(ranges.begin(), ranges.end());
    std::size_t kept = 0;
    for (const auto& range : ranges) {
        if (range.first == range.second)
            continue;
        if (kept > 0 && ranges[kept - 1].second >= range.first)
            ranges[kept - 1].second = std::max(ranges[kept - 1].second, range.second);
        else
            ranges[kept++] = range;
    }
    ranges.resize(kept);
}

const FaintStarSky& BuiltInFaintStarSky()
{
    static const FaintStarSky sky = [] {
        FaintStarSky filed;
        filed.build(LoadFaintStars());
        return filed;
    }();
    return sky;
}
