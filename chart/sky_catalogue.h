#pragma once
// The catalogue positions of the sky layers in the form they are drawn from: the figure lines
// and boundaries as point lists with breaks, the constellation label points with their three
// names, the deep-sky objects; each point with its unit vector (SkyPoint), at the catalogue's
// equinox or carried to the chart year.
//
// SkyCache reads them from the catalogue text once and keeps them between paints, together
// with the precessed copies for the last chart year and the unit vectors of the star table.
// What it hands out is exactly what reading and precessing afresh would give, bit for bit.

#include "astro/pnulib.h"
#include "catalogue/catalogues.h"
#include "chart/chart_view.h"
#include "core/chart_state.h"

#include <cstddef>
#include <memory>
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
// follow the table star by star: a star whose position changed gets a new vector.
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
    // Of the table last handed to starPoints: element k holds star k's unit vector and
    // magnitude in single precision, packed for a first quick look at every star.
    const std::vector<StarSketch>& starSketches() const { return starSketches_; }

private:
    struct Lists;
    std::unique_ptr<Lists> lists_;
    std::vector<SkyPoint> starPoints_;
    std::vector<StarSketch> starSketches_;
};
