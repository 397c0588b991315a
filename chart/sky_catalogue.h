#pragma once
// The catalogue positions of the sky layers in the form they are drawn from: the figure lines
// and boundaries as point lists with breaks, the constellation label points with their three
// names, the deep-sky objects; each point with its unit vector (SkyPoint), at the catalogue's
// equinox or carried to the chart year.
//
// SkyCache reads them from the catalogue text once and keeps them between paints, together
// with the precessed copies for the last chart year and the unit vectors of the star table.
// What it hands out is exactly what reading and precessing afresh would give, bit for bit.

#include "astro/rotation.h"
#include "catalogue/catalogues.h"
#include "chart/chart_view.h"
#include "core/chart_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <string>
#include <vector>

// One point of a figure-line or boundary list, or a break: the next point starts a new line.
struct SkyPathPoint {
    SkyPoint point;
    bool breaksPath = false;
};
using SkyPath = std::vector<SkyPathPoint>;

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

// A constellation's label point and names (UTF-8).
struct ConstellationLabel {
    std::string latin;
    std::string german;
    std::string abbreviation;
    SkyPoint point;
};

// A deep-sky object: name as the catalogue writes it (UTF-8), type code 1 galaxy,
// 2 globular cluster, 3 nebula, 4 open cluster (anything else has no symbol), visual magnitude.
struct DeepSkyObject {
    std::string name;
    int type = 0;
    double mag = 0.0;
    SkyPoint point;
};

// Reads a figure-line or boundary list: values in pairs, right ascension then declination in
// radians; a pair whose two values are both exactly 0 is a break, a pair with one zero an
// ordinary point. A value left over without its partner is ignored.
SkyPath ReadSkyPath(const std::vector<std::string>& values);

// Reads the constellation list, five lines a record (Latin, German, abbreviation, right
// ascension and declination of the label point in radians): exactly the whole records the list
// holds, in catalogue order.
std::vector<ConstellationLabel> ReadConstellationLabels(const std::vector<std::string>& lines);

// Reads the deep-sky list, five lines a record (name, type code, magnitude, right ascension and
// declination in degrees, turned into radians here): the whole records the list holds.
std::vector<DeepSkyObject> ReadDeepSkyObjects(const std::vector<std::string>& lines);

// A point carried to the chart year of `matrix` (ChartYearPrecessionMatrix): the position
// PrecessToChartYear gives for that year, bit for bit, with the turned vector as its unit vector.
SkyPoint PrecessedSkyPoint(const SkyPoint& p, const RotationMatrix& matrix);

// Copies with every point precessed (breaks stay breaks).
SkyPath Precessed(const SkyPath& path, const RotationMatrix& matrix);
std::vector<ConstellationLabel> Precessed(const std::vector<ConstellationLabel>& labels, const RotationMatrix& matrix);
std::vector<DeepSkyObject> Precessed(const std::vector<DeepSkyObject>& objects, const RotationMatrix& matrix);

// The bounds of a path in runs of a few points, so that a paint can pass over the runs whose
// lines cannot reach the surface without projecting their points. A run covers the points
// [begin, end) and the lines drawn to them, so it also holds the point before `begin` when no
// break comes between. Every point of a run's vectors lies within `reach` (straight-line
// distance) of `centre`; since the chart's projection is linear in the vector and shortens
// distances, every point drawn for the run lies within radius * reach of centre's pixel.
struct SkyPathRun {
    std::size_t begin = 0, end = 0;
    double x = 0.0, y = 0.0, z = 0.0; // centre (not of unit length)
    double reach = 0.0;
};
using SkyPathRuns = std::vector<SkyPathRun>;
SkyPathRuns MakeSkyPathRuns(const SkyPath& path);

// The line walk of the figure lines and the boundaries: a break sets the pen up, every other
// point goes to PathTracer::addPoint, with the canvas's current pen. With the runs of the path
// (MakeSkyPathRuns), a run that lies wholly off the surface is passed over: the pen goes to its
// last point as the walk would leave it, nothing is drawn and the surface shows what the whole
// walk draws there, pixel for pixel (the calls for lines that miss the surface are left out).
void TraceSkyPath(ChartCanvas& canvas, const ChartView& view, const SkyPath& path, const SkyPathRuns* runs = nullptr);

// The sky layers' catalogue positions kept between paints. A list is read when a paint first
// asks for it, and again only when the list handed in is another one (another object, or
// another size); the catalogue lists of the program never change after start-up. Positions are
// precessed when the state's precessionOn is set, once per chart year. (Lines changed in place,
// the list keeping its size and memory, would go unnoticed: such a list needs a cache of its own.) The star unit vectors
// and the filed sketches follow the table: the position and magnitude of every star are kept
// when they are made, and one quick comparison of those numbers against the table on each
// paint (no sines, no filing) tells whether anything changed; then all are made again.
class SkyCache {
public:
    SkyCache();
    ~SkyCache();
    SkyCache(const SkyCache&) = delete;
    SkyCache& operator=(const SkyCache&) = delete;

    const SkyPath& boundaries(const CatalogueLists& lists, const ChartState& state);
    const SkyPath& figureLines(const CatalogueLists& lists, const ChartState& state);
    // The runs (MakeSkyPathRuns) of what boundaries() and figureLines() give for that state.
    const SkyPathRuns& boundaryRuns(const CatalogueLists& lists, const ChartState& state);
    const SkyPathRuns& figureLineRuns(const CatalogueLists& lists, const ChartState& state);
    const std::vector<ConstellationLabel>& constellations(const CatalogueLists& lists, const ChartState& state);
    const std::vector<DeepSkyObject>& deepSky(const CatalogueLists& lists, const ChartState& state);

    // Element k is MakeSkyPoint(stars[k].ra, stars[k].dec).
    const std::vector<SkyPoint>& starPoints(const StarTable& stars);
    // Of the table last handed to starPoints: each star's unit vector and magnitude in single
    // precision, packed and filed in sky cells for a first quick look at the stars near the
    // chart centre.
    const StarSketches& starSketches() const { return starSketches_; }

private:
    struct KeptStar {
        double ra, dec, mag;
    };
    struct Lists;
    std::unique_ptr<Lists> lists_;
    std::vector<SkyPoint> starPoints_;
    StarSketches starSketches_;
    std::vector<KeptStar> keptStars_; // what starPoints_ and starSketches_ were made from
};
