#pragma once
// What the telescope is sent to for an object the user chose: a body, or a fixed place either as
// the catalogue gives it (the object list, the search) or as the chart draws it (a star or a
// deep-sky mark under the pointer). The one decision of which frame a place is in lives here,
// so a table test sees it. No Qt.

#include "core/chart_state.h"
#include "core/vocabulary.h"

#include <optional>

struct TelescopeTarget {
    enum class Kind {
        Body,           // a body of the solar system: its one place (BodyPlaceOfDate)
        CataloguePlace, // a place in the catalogue's frame, 2004.0, whatever the chart year
        ChartPlace,     // a place in the chart's frame: the chart year's while the precession is on
    };
    Kind kind = Kind::CataloguePlace;
    Body body = Body::Sun;    // for Kind::Body
    double raHours = 0.0;     // for the places
    double decDegrees = 0.0;

    static TelescopeTarget OfBody(Body b) { return {Kind::Body, b, 0.0, 0.0}; }
    static TelescopeTarget OfCataloguePlace(double ra, double dec) { return {Kind::CataloguePlace, Body::Sun, ra, dec}; }
    static TelescopeTarget OfChartPlace(double ra, double dec) { return {Kind::ChartPlace, Body::Sun, ra, dec}; }
};

// The apparent place of date at jdUt (right ascension in hours, declination in degrees) a mount
// is sent to for `target` on the chart of `state`; none for the Earth.
struct PlaceOfDate {
    double raHours = 0.0;
    double decDegrees = 0.0;
};
std::optional<PlaceOfDate> TelescopePlaceOfDate(const ChartState& state, const TelescopeTarget& target, double jdUt);
