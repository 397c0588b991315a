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
#include "core/sky_point.h"
#include "core/star_cells.h"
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

// A constellation's label point and names (UTF-8).
struct ConstellationLabel {
    std::string latin;
    std::string german;
    std::string abbreviation;
    SkyPoint point;
};

// A deep-sky object: name as the catalogue writes it (UTF-8), type code 1 galaxy,
// 2 globular cluster, 3 nebula, 4 open cluster (anything else has no symbol), visual magnitude.
// The NGC and IC catalogue adds the apparent size (major and minor axis in arc minutes, 0 where
// unknown), the position angle of the major axis (degrees from north through east), the
// German kind and the other names ("NGC 891;C 23;UGC 1831;..."), empty where the program's own
// table (DeepSkyFactsOf) has them.
struct DeepSkyObject {
    std::string name;
    int type = 0;
    double mag = 0.0;
    SkyPoint point;
    double majorArcmin = 0.0;
    double minorArcmin = 0.0;
    double positionAngle = 0.0;
    std::string kind{};
    std::string otherNames{};
    // How the NGC and IC catalogue gave the magnitude: V, B (no V known) or none at all.
    enum class Band : unsigned char { V, B, Unknown };
    Band band = Band::V;
};

// Reads a figure-line or boundary list: values in pairs, right ascension then declination in
// radians; a pair whose two values are both exactly 0 is a break, a pair with one zero an
// ordinary point. A value left over without its partner is ignored.
SkyPath ReadSkyPath(const std::vector<std::string>& values);

// Reads the constellation list, five lines a record (Latin, German, abbreviation, right
// ascension and declination of the label point in radians): exactly the whole records the list
// holds, in catalogue order.
std::vector<ConstellationLabel> ReadConstellationLabels(const std::vector<std::string>& lines);

// The magnitude a deep-sky object without a known one is sorted by (its label comes last);
// its limit magnitude is the negative, so that every limit shows it.
inline constexpr double kUnknownDeepSkyMag = 99.0;
// What a blue magnitude is lessened by to stand in for V in the deep-sky limit (galaxies are
// about that much brighter in V than in B).
inline constexpr double kBlueToVisualMag = 0.8;

// The magnitude the deep-sky limit compares: V, or B less kBlueToVisualMag; below every limit
// when no magnitude is known.
inline double DeepSkyLimitMag(const DeepSkyObject& object)
{
    return object.band == DeepSkyObject::Band::B         ? object.mag - kBlueToVisualMag
           : object.band == DeepSkyObject::Band::Unknown ? -kUnknownDeepSkyMag
                                                         : object.mag;
}

// Reads the deep-sky list, five lines a record (name, type code, magnitude, right ascension and
// declination in degrees, turned into radians here): the whole records the list holds.
std::vector<DeepSkyObject> ReadDeepSkyObjects(const std::vector<std::string>& lines);

// Reads the NGC and IC list, ten lines a record: the five of the deep-sky list, then major and
// minor axis (arc minutes), position angle (degrees), kind and other names (Windows-1252 text
// made UTF-8): the whole records the list holds. The magnitude line holds V, or B followed by
// " B", or nothing when no magnitude is known.
std::vector<DeepSkyObject> ReadNgcIcObjects(const std::vector<std::string>& lines);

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

// The sky layers' catalogue positions kept between paints, for the one set of catalogue lists
// the cache is made for (the program's lists never change after start-up; a cache for other
// lists is another cache). A list is read when a paint first asks for it. Positions are
// precessed when the state's precessionOn is set, once per chart year. The star unit vectors
// and the filed sketches follow the table: the position and magnitude of every star are kept
// when they are made, and one quick comparison of those numbers against the table on each
// paint (no sines, no filing) tells whether anything changed; then all are made again.
class SkyCache {
public:
    explicit SkyCache(const CatalogueLists& lists);
    ~SkyCache();
    SkyCache(const SkyCache&) = delete;
    SkyCache& operator=(const SkyCache&) = delete;

    // The lists this cache reads.
    const CatalogueLists& catalogues() const { return catalogues_; }

    const SkyPath& boundaries(const ChartState& state);
    const SkyPath& figureLines(const ChartState& state);
    // The runs (MakeSkyPathRuns) of what boundaries() and figureLines() give for that state.
    const SkyPathRuns& boundaryRuns(const ChartState& state);
    const SkyPathRuns& figureLineRuns(const ChartState& state);
    const std::vector<ConstellationLabel>& constellations(const ChartState& state);
    const std::vector<DeepSkyObject>& deepSky(const ChartState& state);
    // The NGC and IC objects (today's deep-sky objects first, with their sizes), read from the
    // built-in catalogue the first time they are asked for.
    const std::vector<DeepSkyObject>& ngcIc(const ChartState& state);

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
    const CatalogueLists& catalogues_;
    std::unique_ptr<Lists> lists_;
    std::vector<SkyPoint> starPoints_;
    StarSketches starSketches_;
    std::vector<KeptStar> keptStars_; // what starPoints_ and starSketches_ were made from
};
