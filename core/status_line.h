#pragma once
// The text of the status line under the chart: where the chart is centred, its zoom, the
// faintest star shown and where the pointer points. No Qt; UTF-8.

#include "core/chart_state.h"

#include <string>

// The centre is written as the sky point it shows: right ascension in hours, 0 h to 24 h, and a
// declination between -90° and +90° (a centre driven over a pole shows the point beyond it).
// The pointer's coordinates are added only while it is over the sky disc.
std::string StatusLineText(const ChartState& state, bool pointerOnSky, double pointerRaHours,
                           double pointerDecDegrees);

// What the status line adds for a located observer while the pointer is over the sky: the
// altitude and the azimuth (from north through east) of the point under it, in degrees.
std::string PointerHorizonText(double altitudeDegrees, double azimuthDegrees);
