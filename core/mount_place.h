#pragma once
// A telescope mount as the chart sees it: an apparent place of date (what mounts report and
// take), carried to and from the chart's frame; whether a target stands
// below the observer's horizon; the words of the status line. No Qt; UTF-8.

#include "core/chart_state.h"
#include "core/vocabulary.h"

#include <string>

// Carries a place of date (right ascension in hours, declination in degrees: the apparent
// place on the true equator and equinox of the instant jdUt, what a mount reports) into the
// chart's frame: the catalogue's 2004.0, or the chart year's while state.precessionOn
// (ApparentToChart, core/apparent_place.h). The right ascension comes back in [0, 24).
void DateToChart(const ChartState& state, double jdUt, double raDateHours, double decDateDegrees,
                 double& raChartHours, double& decChartDegrees);

// The way back: a place of the chart's frame as the apparent place of date at jdUt, what a mount
// is sent (ChartToApparent); a place goes there and back to within a microarcsecond.
void ChartToDate(const ChartState& state, double jdUt, double raChartHours, double decChartDegrees,
                 double& raDateHours, double& decDateDegrees);

// The apparent place of date a mount is sent to for a body at jdUt: its one place on the chart
// (BodyOnChart) as ChartToDate gives it (BodyApparentPlace). False for the Earth.
bool BodyPlaceOfDate(const ChartState& state, Body body, double jdUt, double& raDateHours, double& decDateDegrees);

// The altitude (degrees, no refraction) of an apparent place of date at jdUt for the located
// observer of `observer` (local apparent sidereal time); meaningless without a location.
double AltitudeOfDate(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees);

// Whether a goto to this place of date must be asked about first: a located observer and the
// target below the horizon (altitude < 0). Without a location nothing is refused.
bool TargetBelowHorizon(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees);

// The question put before such a goto: "„Sirius“ steht unter dem Horizont (Höhe -12°). Trotzdem
// schwenken?" (the altitude in whole degrees, rounded to nearest).
std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees);
// The same when the chart shows another moment than the present one the mount points at:
// "„Sirius“ steht jetzt, 08:11, unter dem Horizont (Höhe -12°). Trotzdem schwenken?" (`nowClock`
// the observer's clock time now, "08:11").
std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees, const std::string& nowClock);

// Whether a mount can be at this place of date: finite, 0-24 h and -90 to +90 degrees.
bool PossibleMountPlace(double raDateHours, double decDateDegrees);

// What the status line says of the mount: "Teleskop: 5h55'10\", 7°24'25\"" (its place of
// date), with a location ", Höhe 45°, Azimut 120°" (whole degrees), and the mount's last reply
// after " – " when there is one.
std::string MountStatusText(const ObserverSettings& observer, double jdUt, double raDateHours,
                            double decDateDegrees, const std::string& reply);
