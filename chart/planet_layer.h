#pragma once
// The first half of the painter's solar-system step: the planets Mercury to Neptune and the
// Sun, each as its picture with its name beside it, for the chart instant of the paint.

#include "chart/chart_canvas.h"
#include "core/body_place.h"
#include "core/chart_state.h"

class ChartCanvas;
class ChartLabels;
class ChartView;

// Where a body's picture and label go, relative to its projected pixel.
struct BodyMarks {
    Symbol picture;
    int pictureDx, pictureDy;
    int labelDx, labelDy;
};

// The marks of the planets (Mercury .. Neptune) and of the Sun. Pluto and Ceres share Mercury's
// picture.
BodyMarks PlanetMarks(Body body);

// Draws each shown planet in list order and then the Sun, each at its place of `places` (worked
// out before the paint by SolarSystemPlacesAt, in the frame the stars are drawn in); the layer
// computes nothing of the sky. A body on the far hemisphere or exactly on the horizon draws
// nothing. Labels in the canvas's current font and font colour on a clear fill.
void DrawPlanetLayer(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places,
                     ChartLabels* labels = nullptr);

// Draws one body of `places` with its marks and its shown name, when the state shows it.
void DrawBodyAtItsPlace(ChartCanvas& canvas, const ChartView& view, const SolarSystemPlaces& places, Body body,
                        const BodyMarks& marks, ChartLabels* labels);

// Draws one body: nothing when its point is not strictly visible, else its picture and, on a
// clear fill, its label; with `labels` (the fine drawing) the picture becomes a marker and the
// label is handed over to be placed beside it.
void DrawBody(ChartCanvas& canvas, const ChartView& view, double raRad, double decRad, const BodyMarks& marks,
              const char* label, ChartLabels* labels = nullptr);
