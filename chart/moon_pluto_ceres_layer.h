#pragma once
// The second half of the painter's solar-system step: the Moon with the picture of its phase,
// Pluto and Ceres, each with its name beside it, for the instant the planets were drawn at.

#include "core/chart_state.h"

class ChartCanvas;
class ChartLabels;
class ChartView;

// The Moon's phase step: 4 * (moonRa - sunLongitude) / pi to the nearest integer, an exact half
// to the even neighbour; the difference in eighths of a turn, -8 .. 8 for angles in [0, 2 pi].
int MoonPhaseStep(double moonRaRad, double sunLongitudeRad);

// The picture of a phase step: 1460 + k with k = step modulo 8 (0 new, 4 full; 1 to 3 lit on
// the right, 5 to 7 on the left), so -8, 0 and 8 all give the new Moon.
int MoonPhasePicture(int phaseStep);

// Draws, for each ticked item, where BodyOnChart puts it (in the frame the stars are drawn in):
// the Moon (item 8) with its phase picture centred on its point, Pluto (item 9), Ceres (item
// 10), these two with Mercury's picture. The phase step takes the lunar model's own right
// ascension, before the Moon is carried into the chart's frame, whichever model places it. A
// body on the far hemisphere or exactly on the horizon draws nothing. Labels at
// (x + 4, y + 4) in the canvas's current font and font colour on a clear fill.
void DrawMoonPlutoCeresLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, double jd,
                             ChartLabels* labels = nullptr);
