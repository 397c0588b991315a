#pragma once
// Apparent places of date: where a star, a deep-sky object or a body stands in the sky as seen
// at an instant, on the true equator and equinox of that instant (what a telescope mount takes
// and reports as its coordinates of date, and what the altitude above the horizon is reckoned
// from), carried to and from the chart's frame. No Qt; instants in Universal Time.

#include "core/chart_state.h"
#include "core/vocabulary.h"

// A place of the chart's frame (a catalogue star or deep-sky object, or a body where
// BodyOnChart draws it) as the apparent place of date at jdUt: carried back to the axes of
// J2000.0, then through the Sun's light deflection, the annual aberration, precession and
// nutation (ApparentFromAstrometric). Hours in [0, 24) and degrees.
void ChartToApparent(const ChartState& state, double jdUt, double raChartHours, double decChartDegrees,
                     double& raDateHours, double& decDateDegrees);

// The way back: an apparent place of date at jdUt (a mount's report) as the place of the
// chart's frame. A place goes there and back to within a microarcsecond.
void ApparentToChart(const ChartState& state, double jdUt, double raDateHours, double decDateDegrees,
                     double& raChartHours, double& decChartDegrees);

// The apparent place of date of a body at jdUt, made from its one place BodyOnChart (so that a
// mount's report of it, carried back, lands on the drawn body). False for the Earth.
bool BodyApparentPlace(const ChartState& state, Body body, double jdUt, double& raDateHours,
                       double& decDateDegrees);

// Altitude (degrees, no refraction) and azimuth (degrees from north through east, [0, 360)) of
// an apparent place of date at jdUt for the observer's place, by the local apparent sidereal
// time (IAU 2006/2000A).
void ApparentHorizontal(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees,
                        double& altitudeDegrees, double& azimuthDegrees);

// Altitude and azimuth, seen by the observer at jdUt, of a point given in the chart's
// coordinates (degrees): its apparent place of date (ChartToApparent) by ApparentHorizontal.
void ChartPointHorizontal(const ChartState& state, double jdUt, double raDegrees, double decDegrees,
                          double& altitudeDegrees, double& azimuthDegrees);
