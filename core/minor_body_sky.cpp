#include "core/minor_body_sky.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/exact_places.h"
#include "astro/minor_brightness.h"
#include "astro/minor_place.h"
#include "astro/rotation.h"
#include "core/body_place.h"

#include <cmath>

namespace {
constexpr double kMjdOffset = 2400000.5;

// The direction of (x, y, z) carried by `toChart`, as right ascension [0, 360) and declination.
void ChartDirection(const RotationMatrix& toChart, double x, double y, double z, double& raDegrees,
                    double& decDegrees)
{
    ApplyMatrix(toChart, x, y, z);
    double r;
    CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
}
} // namespace

ConicElements OrbitOf(const MinorBodyRecord& record)
{
    if (record.kind == MinorBodyKind::Asteroid)
        return ConicFromMeanAnomaly(record.semiMajorAxisAu, record.eccentricity, record.inclinationDegrees,
                                    record.ascendingNodeDegrees, record.perihelionArgumentDegrees,
                                    record.meanAnomalyDegrees, record.epochMjd + kMjdOffset);
    ConicElements elements;
    elements.perihelionDistanceAu = record.perihelionDistanceAu;
    elements.eccentricity = record.eccentricity;
    elements.inclinationDegrees = record.inclinationDegrees;
    elements.ascendingNodeDegrees = record.ascendingNodeDegrees;
    elements.perihelionArgumentDegrees = record.perihelionArgumentDegrees;
    elements.perihelionJd = record.perihelionJd;
    return elements;
}

namespace {
bool PlaceWith(const RotationMatrix& toChart, const MinorBodyRecord& record, double jdTt, MinorBodyOnChart& out)
{
    MinorBodyView view;
    if (!MinorBodyAstrometricView(OrbitOf(record), jdTt, view)) return false;
    MinorBodyOnChart place;
    place.record = &record;
    place.sunDistanceAu = view.sunDistanceAu;
    place.earthDistanceAu = view.earthDistanceAu;
    place.phaseAngleDegrees = view.phaseAngleDegrees;
    place.elongationDegrees = view.elongationDegrees;
    place.magnitude = record.kind == MinorBodyKind::Asteroid
                          ? AsteroidMagnitude(record.magnitudeParameter, record.slopeParameter, view.sunDistanceAu,
                                              view.earthDistanceAu, view.phaseAngleDegrees)
                          : CometMagnitude(record.magnitudeParameter, record.slopeParameter, view.sunDistanceAu,
                                           view.earthDistanceAu);
    double x, y, z;
    PolarToCartesian(view.earthDistanceAu, view.decDegrees, view.raDegrees, x, y, z);
    ChartDirection(toChart, x, y, z, place.raDegrees, place.decDegrees);
    if (record.kind == MinorBodyKind::Comet) {
        const double length = std::fmin(0.5, 0.1 / view.sunDistanceAu);
        ChartDirection(toChart, x + length * view.sunDirection[0], y + length * view.sunDirection[1],
                       z + length * view.sunDirection[2], place.tailRaDegrees, place.tailDecDegrees);
    } else {
        place.tailRaDegrees = place.raDegrees;
        place.tailDecDegrees = place.decDegrees;
    }
    out = place;
    return true;
}
} // namespace

bool MinorBodyPlace(const ChartState& state, const MinorBodyRecord& record, double jdUt, MinorBodyOnChart& out)
{
    return PlaceWith(J2000ToChartMatrix(state), record, TerrestrialTimeOf(jdUt), out);
}

bool MinorBodyShown(const ChartState& state, const MinorBodyRecord& record, double magnitude)
{
    if (!(magnitude == magnitude)) return false;
    if (record.kind == MinorBodyKind::Asteroid) return state.showAsteroids && magnitude <= state.asteroidMagLimit;
    return state.showComets && magnitude <= state.cometMagLimit;
}

const std::vector<MinorBodyOnChart>& MinorBodySky::placesAt(const ChartState& state, double jdUt)
{
    if (made_ && jdUt == madeForJd_ && state.precessionOn == madeForPrecession_ &&
        (!state.precessionOn || state.chartYear == madeForYear_))
        return places_;
    const RotationMatrix toChart = J2000ToChartMatrix(state);
    const double jdTt = TerrestrialTimeOf(jdUt);
    places_.clear();
    places_.reserve(bodies_.size());
    for (const MinorBodyRecord& record : bodies_) {
        MinorBodyOnChart place;
        if (PlaceWith(toChart, record, jdTt, place)) places_.push_back(place);
    }
    made_ = true;
    madeForJd_ = jdUt;
    madeForPrecession_ = state.precessionOn;
    madeForYear_ = state.chartYear;
    return places_;
}
