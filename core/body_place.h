#pragma once
// Where the chart draws the bodies of the solar system: each body's model, carried from the frame
// the model gives its place in into the frame the stars are drawn in. No Qt.

#include "astro/rotation.h"
#include "astro/exact_places.h"
#include "core/chart_state.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// Right ascension (hours, 0 <= ra < 24) and declination (degrees) where the chart draws a body at
// the instant jdUt, in the chart's frame: the mean equator and equinox 2004.0 of the catalogue,
// or of the chart year while state.precessionOn (the stars go to that year by PrecessToChartYear,
// and a body takes the same last step). body: "Sonne", "Mond", "Merkur" .. "Neptun", "Pluto",
// "Ceres" (BodyName); false, with both values unchanged, for any other name.
// With state.precisePositions (the default) the Sun, the Moon and Mercury .. Neptune come from
// their astrometric places (astro/exact_places.h: ERFA's theories, light time, Delta T, no annual
// aberration, as the catalogue's mean places of the stars carry none), on J2000.0, the Moon
// topocentric while state.observer.located; Pluto from its series at the instant (Terrestrial
// Time); Ceres keeps its model. Without it ("Vereinfachte Bahnen") every body comes from its
// default model (see BodyModelPlace), Pluto at 0 h of the date.
// This is the one place of a body: the layers draw it, the click finds it there, the information
// box, the search, the follow targets and the object list give it, and the telescope's apparent
// place of date is made from it (core/apparent_place.h).
bool BodyOnChart(const ChartState& state, const std::string& body, double jdUt, double& raHours, double& decDegrees);
bool BodyOnChart(const ChartState& state, Body body, double jdUt, double& raHours, double& decDegrees);

// A body's place as its default model gives it, before it is carried into the chart's frame:
// right ascension 0 <= ra < 360 and declination, degrees, on the mean equator and equinox of
// frameCenturies (Julian centuries from J2000.0):
//   Sonne            the heliocentric longitude of the planet model's Earth + 180 deg, taken
//                    back to the equinox of the date, at ecliptic latitude 0 (the model's Earth
//                    moves in the ecliptic), turned to the equator by the mean obliquity of the
//                    date (IAU 1976); the mean equator and equinox of the instant
//   Merkur .. Neptun the planet model (mean elements); frame J2000.0
//   Pluto            the Pluto series at 0 h of the calendar date of jdUt; frame J2000.0
//   Mond             the lunar model; the mean equator and equinox of the instant
//   Ceres            the two-body orbit from fixed elements; frame B1950.0 (JD 2433282.4235)
// False for the Earth, which the chart does not draw.
bool BodyModelPlace(Body body, double jdUt, double& raDegrees, double& decDegrees, double& frameCenturies);

// Carries a place (degrees) on the mean equator and equinox of frameCenturies into the chart's
// frame: to the catalogue's 2004.0 by the IAU 1976 precession, then, while state.precessionOn, by
// PrecessToChartYear as the stars are. The right ascension comes back in [0, 360).
void CarryToChartFrame(const ChartState& state, double frameCenturies, double& raDegrees, double& decDegrees);

// The Sun's place in the chart's frame (the exact one with state.precisePositions, else the
// default model's), both angles in degrees
// (0 <= ra < 360): what BodyOnChart gives for "Sonne", for the follow targets of the Sun and
// the point opposite it.
void SunOnChart(const ChartState& state, double jdUt, double& raDegrees, double& decDegrees);

// BodyOnChart with precession off: the place on the catalogue's frame, the mean equator and
// equinox 2004.0 (what the object list and the search write into the coordinate fields).
bool BodyOnCatalogueFrame(const ChartState& state, Body body, double jdUt, double& raHours, double& decDegrees);

// The rotation that carries a direction on the axes of J2000.0 into the chart's frame, as
// CarryToChartFrame does from frameCenturies 0 (a vector x, y, z of PolarToCartesian, degrees);
// its transpose carries the chart's frame back.
RotationMatrix J2000ToChartMatrix(const ChartState& state);
// The body of the exact places (astro/exact_places.h) for the Sun, the Moon and Mercury ..
// Neptune; none for Pluto, Ceres and the Earth.
std::optional<ExactBody> ExactBodyOf(Body body);

// The Moon's phase step: 4 * (moonRa - sunLongitude) / pi to the nearest integer, an exact half
// to the even neighbour; the difference in eighths of a turn, -8 .. 8 for angles in [0, 2 pi].
int MoonPhaseStep(double moonRaRad, double sunLongitudeRad);

// The bodies of one paint, worked out before anything is drawn: the chart instant and, for each
// body the state shows, its one place (BodyOnChart); the Moon's phase step compares the lunar
// model's own right ascension, before it is carried into the chart's frame, with the Sun's
// longitude of the planet model's Earth, whichever model places the Moon.
struct SolarSystemPlaces {
    struct Place {
        bool shown = false;
        double raHours = 0.0, decDegrees = 0.0;
    };
    double jd = 0.0;
    std::array<Place, kBodyCount> bodies{}; // by Body; the Earth is never shown
    int moonPhaseStep = 0;

    const Place& of(Body body) const { return bodies[static_cast<std::size_t>(body)]; }
};
SolarSystemPlaces SolarSystemPlacesAt(const ChartState& state, double jd);
