// The positions of the sky layers carried to a chart year (Precessed) and kept from paint to
// paint (SkyCache); both declared in sky_positions.h.
#include "core/sky_positions.h"

#include "astro/angle_constants.h"
#include "astro/precession.h"
#include "catalogue/ngc_ic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The vector PrecessToChartYear starts from, which depends on the catalogue position alone.
struct PrecessionInput {
    double x = 0.0, y = 0.0, z = 0.0;
};

PrecessionInput InputOf(const SkyPoint& p)
{
    PrecessionInput in;
    ChartYearPrecessionInput(p.dec, p.ra, in.x, in.y, in.z);
    return in;
}

// The precessed position, with the turned vector as its unit vector (the same direction to a
// few units in the last place, which the projection allows for).
SkyPoint PrecessFrom(const PrecessionInput& in, const RotationMatrix& matrix)
{
    SkyPoint p;
    p.x = in.x;
    p.y = in.y;
    p.z = in.z;
    ApplyChartYearPrecession(matrix, p.x, p.y, p.z, p.dec, p.ra);
    return p;
}

// The point of an item; none for a break.
SkyPoint* PointOf(SkyPathPoint& p) { return p.breaksPath ? nullptr : &p.point; }
SkyPoint* PointOf(ConstellationLabel& label) { return &label.point; }
SkyPoint* PointOf(DeepSkyObject& object) { return &object.point; }
const SkyPoint* PointOf(const SkyPathPoint& p) { return p.breaksPath ? nullptr : &p.point; }
const SkyPoint* PointOf(const ConstellationLabel& label) { return &label.point; }
const SkyPoint* PointOf(const DeepSkyObject& object) { return &object.point; }

template <class Items>
std::vector<PrecessionInput> InputsOf(const Items& items)
{
    std::vector<PrecessionInput> inputs(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (const SkyPoint* p = PointOf(items[i]))
            inputs[i] = InputOf(*p);
    return inputs;
}

template <class Items>
Items PrecessedItems(const Items& items, const std::vector<PrecessionInput>& inputs, const RotationMatrix& matrix)
{
    Items out = items;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (SkyPoint* p = PointOf(out[i]))
            *p = PrecessFrom(inputs[i], matrix);
    return out;
}

} // namespace

SkyPoint PrecessedSkyPoint(const SkyPoint& p, const RotationMatrix& matrix)
{
    return PrecessFrom(InputOf(p), matrix);
}

SkyPath Precessed(const SkyPath& path, const RotationMatrix& matrix)
{
    return PrecessedItems(path, InputsOf(path), matrix);
}

std::vector<ConstellationLabel> Precessed(const std::vector<ConstellationLabel>& labels, const RotationMatrix& matrix)
{
    return PrecessedItems(labels, InputsOf(labels), matrix);
}

std::vector<DeepSkyObject> Precessed(const std::vector<DeepSkyObject>& objects, const RotationMatrix& matrix)
{
    return PrecessedItems(objects, InputsOf(objects), matrix);
}

namespace {

// The precession matrix of the last chart year asked for.
class YearMatrix {
public:
    const RotationMatrix& forYear(int year)
    {
        if (!valid_ || year_ != year) {
            matrix_ = ChartYearPrecessionMatrix(year);
            year_ = year;
            valid_ = true;
        }
        return matrix_;
    }

private:
    bool valid_ = false;
    int year_ = 0;
    RotationMatrix matrix_{};
};

// One catalogue list as read, and its copy precessed to the last chart year.
template <class Items>
class CachedList {
public:
    using Reader = Items (*)(const std::vector<std::string>&);

    const Items& get(const std::vector<std::string>& list, const ChartState& state, Reader read, YearMatrix& matrix)
    {
        if (!read_) {
            raw_ = read(list);
            inputs_ = InputsOf(raw_);
            read_ = true;
            precessedValid_ = false;
            rawRunsValid_ = precessedRunsValid_ = false;
        }
        if (!state.precessionOn)
            return raw_;
        if (!precessedValid_ || year_ != state.chartYear) {
            const RotationMatrix& m = matrix.forYear(state.chartYear);
            if (precessed_.size() != raw_.size()) {
                precessed_ = PrecessedItems(raw_, inputs_, m);
            } else {
                // A new year of the same list: only the points change, in place (the names,
                // breaks and memory stay), the same values as a fresh copy.
                for (std::size_t i = 0; i < precessed_.size(); ++i)
                    if (SkyPoint* p = PointOf(precessed_[i]))
                        *p = PrecessFrom(inputs_[i], m);
            }
            year_ = state.chartYear;
            yearMatrix_ = m;
            precessedValid_ = true;
            precessedRunsValid_ = false;
        }
        return precessed_;
    }

    // The runs of what get() gives (paths only), made when first asked for.
    const SkyPathRuns& runs(const std::vector<std::string>& list, const ChartState& state, Reader read,
                            YearMatrix& matrix)
    {
        const Items& items = get(list, state, read, matrix);
        const bool precessed = &items == &precessed_;
        SkyPathRuns& runs = precessed ? precessedRuns_ : rawRuns_;
        bool& valid = precessed ? precessedRunsValid_ : rawRunsValid_;
        if (!valid) {
            if (precessed) {
                if (!rawRunsValid_) {
                    rawRuns_ = MakeSkyPathRuns(raw_);
                    rawRunsValid_ = true;
                }
                // Precession turns the whole sky: the runs of the catalogue's points, their
                // centres turned the same way, hold the turned points too (a turn keeps
                // distances; the reach grows by far more than the rounding of the turned
                // vectors, which start from the angles rather than the read vectors).
                runs = rawRuns_;
                for (SkyPathRun& run : runs) {
                    ApplyMatrix(yearMatrix_, run.x, run.y, run.z);
                    run.reach += 1e-9;
                }
            } else {
                runs = MakeSkyPathRuns(items);
            }
            valid = true;
        }
        return runs;
    }

private:
    bool read_ = false;
    Items raw_;
    std::vector<PrecessionInput> inputs_; // of raw_, made once
    bool precessedValid_ = false;
    int year_ = 0;
    Items precessed_;
    RotationMatrix yearMatrix_{}; // of precessed_
    bool rawRunsValid_ = false;
    bool precessedRunsValid_ = false;
    SkyPathRuns rawRuns_;
    SkyPathRuns precessedRuns_;
};

} // namespace

struct SkyCache::Lists {
    YearMatrix matrix;
    CachedList<SkyPath> boundaries;
    CachedList<SkyPath> figureLines;
    CachedList<std::vector<ConstellationLabel>> constellations;
    CachedList<std::vector<DeepSkyObject>> deepSky;
    CachedList<std::vector<DeepSkyObject>> ngcIc;
};

SkyCache::SkyCache(const CatalogueLists& lists) : catalogues_(lists), lists_(std::make_unique<Lists>()) {}
SkyCache::~SkyCache() = default;

const SkyPath& SkyCache::boundaries(const ChartState& state)
{
    return lists_->boundaries.get(catalogues_.constellationBoundaries, state, ReadSkyPath, lists_->matrix);
}

const SkyPath& SkyCache::figureLines(const ChartState& state)
{
    return lists_->figureLines.get(catalogues_.constellationLines, state, ReadSkyPath, lists_->matrix);
}

const SkyPathRuns& SkyCache::boundaryRuns(const ChartState& state)
{
    return lists_->boundaries.runs(catalogues_.constellationBoundaries, state, ReadSkyPath, lists_->matrix);
}

const SkyPathRuns& SkyCache::figureLineRuns(const ChartState& state)
{
    return lists_->figureLines.runs(catalogues_.constellationLines, state, ReadSkyPath, lists_->matrix);
}

const std::vector<ConstellationLabel>& SkyCache::constellations(const ChartState& state)
{
    return lists_->constellations.get(catalogues_.constellationList, state, ReadConstellationLabels, lists_->matrix);
}

const std::vector<DeepSkyObject>& SkyCache::deepSky(const ChartState& state)
{
    return lists_->deepSky.get(catalogues_.deepSkyList, state, ReadDeepSkyObjects, lists_->matrix);
}

const std::vector<DeepSkyObject>& SkyCache::ngcIc(const ChartState& state)
{
    return lists_->ngcIc.get(BuiltInNgcIcLines(), state, ReadNgcIcObjects, lists_->matrix);
}

const std::vector<SkyPoint>& SkyCache::starPoints(const StarTable& stars)
{
    // Every bit of every kept number against the table, without a branch in the loop.
    bool same = keptStars_.size() == stars.size() && starPoints_.size() == stars.size();
    if (same) {
        std::uint64_t differ = 0;
        for (std::size_t k = 0; k < stars.size(); ++k) {
            std::uint64_t a[3], b[3];
            std::memcpy(&a[0], &stars[k].ra, 8);
            std::memcpy(&a[1], &stars[k].dec, 8);
            std::memcpy(&a[2], &stars[k].mag, 8);
            std::memcpy(b, &keptStars_[k], sizeof b);
            differ |= (a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]);
        }
        same = differ == 0;
    }
    if (same)
        return starPoints_;

    keptStars_.resize(stars.size());
    starPoints_.resize(stars.size());
    for (std::size_t k = 0; k < stars.size(); ++k) {
        keptStars_[k] = KeptStar{stars[k].ra, stars[k].dec, stars[k].mag};
        starPoints_[k] = MakeSkyPoint(stars[k].ra, stars[k].dec);
    }
    starSketches_.build(stars, starPoints_);
    return starPoints_;
}

