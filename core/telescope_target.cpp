#include "core/telescope_target.h"

#include "core/mount_place.h"

std::optional<PlaceOfDate> TelescopePlaceOfDate(const ChartState& state, const TelescopeTarget& target, double jdUt)
{
    PlaceOfDate place;
    switch (target.kind) {
    case TelescopeTarget::Kind::Body:
        if (!BodyPlaceOfDate(state, target.body, jdUt, place.raHours, place.decDegrees))
            return std::nullopt;
        return place;
    case TelescopeTarget::Kind::CataloguePlace:
        // The catalogue's frame is the chart's without a chart year.
        ChartToDate(ChartState(), jdUt, target.raHours, target.decDegrees, place.raHours, place.decDegrees);
        return place;
    case TelescopeTarget::Kind::ChartPlace:
        ChartToDate(state, jdUt, target.raHours, target.decDegrees, place.raHours, place.decDegrees);
        return place;
    }
    return std::nullopt;
}
