#pragma once
// The stars of a table filed in sky cells, as single-precision sketches, for a first quick look
// at the stars near the chart centre. No Qt.

#include "catalogue/catalogues.h"
#include "catalogue/faint_stars.h"
#include "core/sky_point.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A star's unit vector and magnitude as floats (a few parts in 10^7 off the exact values): a
// quarter of the memory of the exact ones, for a first look at every star of the catalogue.
struct StarSketch {
    float x = 1.0f, y = 0.0f, z = 0.0f;
    float mag = 0.0f;
};

// The packed copies of a star table filed by where the stars stand: the sky cut into
// declination bands of 5 degrees from the south pole up, each band into 72 cells of 5 degrees
// of right ascension from 0h. A paint looks only at the cells that can hold a star near enough
// to the chart centre. Within a cell the stars keep catalogue order. A star with no place on
// the sky (a position that is no number) goes to one extra cell after the others, which every
// look includes.
struct StarSketches {
    static constexpr int kBands = 36;
    static constexpr int kCellsPerBand = 72;
    static constexpr int kCells = kBands * kCellsPerBand + 1; // the last one for the unplaced

    std::vector<StarSketch> sketches;     // cell after cell
    std::vector<std::uint32_t> stars;     // element i: the star (index in the table) of sketches[i]
    std::vector<std::uint32_t> cellStart; // kCells + 1 entries: cell c holds [cellStart[c], cellStart[c + 1])

    // The number of stars filed.
    std::size_t size() const { return stars.size(); }

    // Refills the cells from the table and its unit vectors (element k for star k).
    void build(const StarTable& table, const std::vector<SkyPoint>& points);

    // Replaces `ranges` by ranges [begin, end) of `sketches` that together hold every star
    // within `radius` radians of the direction (ra, dec) in radians (and more): the cells of
    // the bands the cap meets, within the right ascensions it spans, plus the unplaced stars.
    // A radius of 90 degrees or more, or no number, gives everything.
    void rangesNear(double ra, double dec, double radius,
                    std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) const;
};


// The cell ranges of a grid of `bands` declination bands of pi / bands radians from the south
// pole up, each cut into `cellsPerBand` cells of right ascension from 0h, whose stars lie in
// [cellStart[c], cellStart[c + 1]) (cell c = band * cellsPerBand + cell): appends to `ranges`
// the cells of the bands the cap of `radius` radians around (ra, dec) meets, within the right
// ascensions it spans (a band that the cap crosses at 0h gives two ranges). False, leaving
// `ranges` as it is, where the cap is a hemisphere or more or the centre no number: then every
// cell counts.
bool CellRangesNear(int bands, int cellsPerBand, const std::vector<std::uint32_t>& cellStart, double ra, double dec,
                    double radius, std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges);

// The faint stars filed by where they stand, so that a paint visits only the stars near the
// chart centre: the sky cut into declination bands of 1 degree from the south pole up, each
// band into 360 cells of 1 degree of right ascension from 0h (at 2004.0). The stars themselves
// are kept cell after cell (the compiler writes them in this order already); within a cell
// brightest first (stars of one magnitude in the order they were given), so that a paint
// looks at a cell's stars only down to its magnitude limit.
struct FaintStarSky {
    static constexpr int kBands = 180;
    static constexpr int kCellsPerBand = 360;
    static constexpr int kCells = kBands * kCellsPerBand;

    std::vector<FaintStar> stars;         // cell after cell
    std::vector<std::uint32_t> cellStart; // kCells + 1 entries: cell c holds [cellStart[c], cellStart[c + 1])
    std::vector<float> cellBrightest;     // kCells entries: the magnitude of the cell's first star (infinity: none)

    // Files the stars.
    void build(std::vector<FaintStar> given);

    // Replaces `ranges` by ranges [begin, end) of `stars`, in increasing order and apart, that
    // together hold every star within `radius` radians of the direction (ra, dec) at 2004.0
    // (and more). A radius of 90 degrees or more, or no number, gives all the stars.
    void rangesNear(double ra, double dec, double radius,
                    std::vector<std::pair<std::uint32_t, std::uint32_t>>& ranges) const;
};

// The built-in faint stars, inflated, read and filed on the first call (thread safe): the
// first use of the faint stars. Throws CatalogueError when their stream cannot be read.
const FaintStarSky& BuiltInFaintStarSky();
