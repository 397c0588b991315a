#pragma once
// One line of the ephemeris the command line prints: where an object stands in the chart's
// frame and on the true equator of date, how high it is for the observer, how bright and how
// far, and when it rises, culminates and sets tonight. The places, the altitude and the night
// are those the window shows for the same instant (the information boxes' functions). No Qt;
// texts UTF-8, instants Julian Dates in Universal Time.

#include "core/chart_state.h"
#include "core/object_info.h"
#include "core/search.h"

#include <optional>
#include <string>

// The header line of the table, the columns separated by tabs (no line break).
const char* EphemerisHeader();

// What one name of the command line stands for: a coordinate "RA,DEC" (the right ascension in
// hours, the declination in degrees, each as a decimal number or in hours or degrees, minutes
// and seconds, e.g. "5.5,-5" or "5h35m17s,-5°23'28\"", on the catalogue's equinox 2004.0 as the
// coordinate fields read them), else the first object the search finds for it. Nothing for a
// name that is neither.
std::optional<SearchHit> EphemerisTargetOf(const SkySearch& search, const std::string& name);

// The name the table gives an object: the designation first, as the search writes it ("Saturn",
// "M 31", "NGC 7000", "α Ori"), the common name after it in parentheses where there is one
// ("M 31 (Andromeda-Galaxie)", "α Ori (Beteigeuze)"); a coordinate as it was read.
std::string EphemerisObjectName(const SearchHit& target);

// One row of the table, the numbers as computed.
struct EphemerisRow {
    std::string object;                     // EphemerisObjectName
    double raHours = 0.0;                   // the chart's frame, as drawn
    double decDegrees = 0.0;
    double raOfDateHours = 0.0;             // the apparent place: true equator and equinox of date
    double decOfDateDegrees = 0.0;
    std::optional<double> altitudeDegrees;  // with a location only
    std::optional<double> azimuthDegrees;   // from north through east
    std::optional<double> magnitude;
    std::optional<double> distanceAu;       // from the Earth's centre
    std::optional<double> riseJdUt;         // tonight's events, with a location only
    std::optional<double> transitJdUt;
    std::optional<double> setJdUt;
    double jdUt = 0.0;                      // the instant
    int utcOffsetMinutes = 0;               // the site zone's offset at the instant (0: UT)
};

// The row of `target` at when.jdUt for the chart `state` (its frame, its models of the bodies,
// its observer); `when` as the information boxes take it (tonight from when.nightStartJdUt,
// clock times in zone time by when.utcOffsetMinutes).
EphemerisRow EphemerisRowOf(const ChartState& state, const SearchHit& target, const InfoInstant& when);

// The row as a line of the table, tab-separated, without a line break: right ascensions in
// hours with 6 decimals (0.05"), declinations, altitude and azimuth in degrees with 5 (0.04"),
// the magnitude with 2, the distance in AU with 8, the events as zone time HH:MM:SS, the
// instant as ISO 8601 with the zone's offset ("2026-12-17T21:00:00+01:00"); "-" for what is not
// known or not asked for.
std::string EphemerisLine(const EphemerisRow& row);

// An instant as ISO 8601 in a zone utcOffsetMinutes ahead of UT, to the second, in the
// program's calendar: "2026-12-17T21:00:00+01:00".
std::string IsoInstantText(double jdUt, int utcOffsetMinutes);
