#pragma once
// The information box of whatever a click on the chart finds: a body of the solar system or a
// deep-sky object (the stars' own text is StarInfoText), each with the observer's lines when a
// location is set; and the hit test that finds the body or deep-sky mark drawn at a pixel.
// No Qt; texts UTF-8, lines separated as in StarInfoText (a line feed and a carriage return).

#include "core/chart_state.h"
#include "core/local_night.h"
#include "core/objects_under_pointer.h"
#include "core/sky_positions.h"
#include "core/tonight.h"
#include "core/vocabulary.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The instant the box speaks of and what the observer's lines need besides the state.
struct InfoInstant {
    InfoInstant() = default;
    InfoInstant(double jd, double nightStart, int offsetMinutes, ZoneOffsetAt zone = {})
        : jdUt(jd), nightStartJdUt(nightStart), utcOffsetMinutes(offsetMinutes), zoneOffsetAt(std::move(zone))
    {
    }
    double jdUt = 0.0;            // the chart instant
    double nightStartJdUt = 0.0;  // start of tonight, the night jdUt falls in (NightOfInstant), UT
    int utcOffsetMinutes = 0;     // how far the zone's clock is ahead of UT, for the times shown...
    ZoneOffsetAt zoneOffsetAt;    // ...or, where given, at each time shown (across a change of the clocks)
};

// The chart instant jdUt with tonight as the page "Heute Nacht" takes it (NightOfInstant) and
// the times in the zone `zoneOffsetAt` describes.
InfoInstant InfoInstantAt(double jdUt, const ZoneOffsetAt& zoneOffsetAt);

// The instant of the boxes on a chart (and of the ephemeris): for a located observer InfoInstantAt,
// the same night as the page "Heute Nacht" shows; without a location only the instant, in UT.
InfoInstant ChartInfoInstant(bool located, double jdUt, const ZoneOffsetAt& zoneOffsetAt);

// The box of a body (any but the Earth): its name; the distance from the Earth (AU, the Moon's
// in km); the apparent diameter; the visual magnitude (BodyGeometryAt); for all but the Sun the
// phase angle, the lit fraction and the elongation from the Sun; its right ascension and
// declination as the chart draws it; then ObserverLines.
std::string BodyInfoText(const ChartState& state, Body body, const InfoInstant& when);

// The box of a deep-sky object: its catalogue name, its other names (NGC or IC number, English
// and German names), its kind, magnitude and apparent size (DeepSkyFactsOf; the catalogue's
// type where the table has no row), its place; then ObserverLines. The object's point is in the
// chart's frame, as SkyCache::deepSky gives it.
std::string DeepSkyInfoText(const ChartState& state, const DeepSkyObject& object, const InfoInstant& when);

// Tonight's rise, culmination and set of a point in the chart's frame (degrees), or of `body`
// as it moves through the night, for the observer of `state` in the night that starts at
// when.nightStartJdUt: what the observer's lines show. A body moves with its place of date; a
// fixed point rises at -34' at its place of date of the night's middle.
BodyEvents EventsTonight(const ChartState& state, const InfoInstant& when, double raDegrees, double decDegrees,
                         std::optional<Body> body = std::nullopt);

// The observer's lines for a point in the chart's frame (degrees), each beginning with the line
// break: the altitude and azimuth at the chart instant, and tonight's rise, culmination and set
// in zone time (BodyEventsInNight, the page's events, for the Sun, the Moon and the planets;
// EventsInNight for the others: a body moves during the night, a fixed point rises at -34').
// Empty without a location (state.observer.located false).
std::string ObserverLines(const ChartState& state, const InfoInstant& when, double raDegrees, double decDegrees,
                          std::optional<Body> body = std::nullopt);

// What a click found among the bodies and deep-sky marks.
struct ChartHit {
    enum class Kind { Nothing, Body, DeepSky };
    Kind kind = Kind::Nothing;
    Body body = Body::Sun;
    std::size_t deepSkyIndex = 0; // into the list given to FindDrawnObject
};

// The pixel a point of the chart's frame (radians) is drawn at; false where it is not drawn
// (the far hemisphere).
using SkyToPixel = std::function<bool(double raRad, double decRad, int& x, int& y)>;

// The body or deep-sky mark drawn at pixel (x, y): first the bodies the state shows, at their
// places for the instant jdUt (the Moon as its phase picture is placed), each within its
// picture (a planet, Pluto and Ceres 4 pixels each way, Saturn with its ring 9 to the left and
// 8 to the right, the Sun 8 to each side, 9 up and 7 down, the Moon 7); then the deep-sky marks
// the state shows (brighter than the magnitude limit), within 4 pixels. Where several pictures
// cover the pixel, the one whose centre is nearest wins.
ChartHit FindDrawnObject(const ChartState& state, double jdUt, const std::vector<DeepSkyObject>& deepSky,
                         const SkyToPixel& toPixel, int x, int y);

// The bodies the state shows as drawn at the instant jdUt: each with the pixel of its centre
// and the reach of its picture (FindDrawnObject's), in the order Mercury .. Neptune, the Sun,
// the Moon, Pluto, Ceres; those not drawn (the far hemisphere) are left out.
struct DrawnBody {
    Body body = Body::Sun;
    DrawnObject drawn;
};
std::vector<DrawnBody> DrawnBodies(const ChartState& state, double jdUt, const SkyToPixel& toPixel);

// A deep-sky object's kind as its box names it, in the language in use ("Spiralgalaxie").
std::string DeepSkyKindText(const DeepSkyObject& object);
