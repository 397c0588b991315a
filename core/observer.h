#pragma once
// The observer on the Earth: local sidereal time, altitude and azimuth, and the zenith and the
// horizon in the equinox the chart is drawn in. No Qt; angles in degrees, instants are Julian
// Dates in Universal Time.

#include "astro/rotation.h"

struct ChartState;

// Where the observer stands and what the chart makes of it. Without a confirmed location
// (`located` false) nothing here is used: the chart has no horizon and the clock's time counts
// as Universal Time.
struct ObserverSettings {
    bool located = false;
    double latitude = 0.0;     // degrees, north positive
    double longitude = 0.0;    // degrees, east positive
    bool trueTime = false;     // the clock shows the zone time of the location, turned into UT
    bool showHorizon = false;  // the horizon layer: line, cardinal points, zenith
    bool followZenith = false; // the time animation keeps the zenith at the centre
};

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

// Altitude and azimuth, seen by the observer at jdUt, of a point given in the chart's
// coordinates (degrees).
void ChartPointHorizontal(const ChartState& state, double jdUt, double raDegrees, double decDegrees,
                          double& altitudeDegrees, double& azimuthDegrees);
