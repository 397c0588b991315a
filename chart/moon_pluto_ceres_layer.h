#pragma once
// The second half of the painter's solar-system step: the Moon with the picture of its phase,
// Pluto and Ceres, each with its name beside it, for the instant the planets were drawn at.

#include "core/body_place.h"

class ChartCanvas;
class ChartLabels;
class ChartView;

// Draws each shown one at its place of `places` (worked out before the paint by
// SolarSystemPlacesAt, in the frame the stars are drawn in): the Moon with the picture of its
// phase step (MoonPhaseSymbol) centred on its point, Pluto, Ceres, these two with Mercury's
// picture; the layer computes nothing of the sky. A body on the far hemisphere or exactly on the
// horizon draws nothing. Labels at (x + 4, y + 4) in the canvas's current font and font colour on
// a clear fill.
void DrawMoonPlutoCeresLayer(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places,
                             ChartLabels* labels = nullptr);
