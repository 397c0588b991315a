#pragma once
// The observer on the Earth: local sidereal time, altitude and azimuth, and the zenith and the
// horizon in the equinox the chart is drawn in. No Qt; angles in degrees, instants are Julian
// Dates in Universal Time.

#include "astro/rotation.h"

#include <string>

struct ChartState;

// The observer: where they stand and what the chart makes of it, the one record the window, the
// dialog, the command line and the page "Heute Nacht" read and write. Without a confirmed
// location (`located` false) nothing here is used: the chart has no horizon and the clock's time
// counts as Universal Time.
struct ObserverSettings {
    bool located = false;
    std::string placeName;     // UTF-8, a place of the list; empty for typed coordinates
    std::string zoneId;        // IANA time zone ("Europe/Berlin"); empty: the computer's zone
    double latitude = 0.0;     // degrees, north positive
    double longitude = 0.0;    // degrees, east positive
    bool trueTime = false;     // the clock shows the zone time of the location, turned into UT
    bool showHorizon = false;  // the horizon layer: line, cardinal points, zenith
    bool followZenith = false; // the time animation keeps the zenith at the centre
};

// Takes the place of `place` (located, name, zone, coordinates) into `observer`; its switches
// stay as they are, except that a location confirmed where there was none turns the true time
// on, and going back to no location clears the whole record.
void SetObserverPlace(ObserverSettings& observer, const ObserverSettings& place);

// The place of the list at that index as a location (located), or an unlocated record for an
// index outside the list.
ObserverSettings PlaceLocation(int placeIndex);

// The place the program suggests for the computer's time zone (unlocated: a suggestion until
// it is confirmed; without a name when no place fits).
ObserverSettings SuggestedLocation(const std::string& systemZoneId);

// How the location is named on the window: the place's name, or its coordinates
// ("33°52'12\" S, 151°12'36\" O").
std::string LocationLabel(const ObserverSettings& observer);

// Local mean sidereal time in degrees, 0 <= x < 360: the Greenwich mean sidereal time of the
// IAU 1982 expression, written in degrees and days from J2000.0 (280.46061837 deg +
// 360.98564736629 deg per day + 0.000387933 T^2 - T^3 / 38710000), plus the east longitude.
double LocalMeanSiderealTime(double jdUt, double eastLongitudeDegrees);

// Altitude (-90 .. 90) and azimuth (from north through east, 0 <= az < 360) of the point of
// right ascension and declination raDegrees, decDegrees (equinox of date) for local sidereal
// time lstDegrees at latitude latitudeDegrees. No refraction. At the zenith and the nadir the
// azimuth is 0.
void HorizontalPosition(double lstDegrees, double latitudeDegrees, double raDegrees, double decDegrees,
                        double& altitudeDegrees, double& azimuthDegrees);

// The inverse: right ascension (0 <= ra < 360) and declination of the point at that altitude
// and azimuth.
void EquatorialPosition(double lstDegrees, double latitudeDegrees, double altitudeDegrees, double azimuthDegrees,
                        double& raDegrees, double& decDegrees);

// Julian centuries from J2000.0 of the equinox the chart is drawn in: the catalogue's, 2004.0,
// or the chart year's while precession is on.
double ChartEquinoxCenturies(const ChartState& state);

// The rotation that carries equatorial coordinates of the mean equinox of the instant jdUt into
// the chart's equinox (IAU 1976 precession).
RotationMatrix DateToChartMatrix(const ChartState& state, double jdUt);

// The observer's zenith at jdUt in the chart's coordinates: right ascension 0 <= ra < 360 and
// declination, degrees.
void ZenithInChart(const ChartState& state, double jdUt, double& raDegrees, double& decDegrees);

