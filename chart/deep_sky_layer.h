#pragma once
// Step 8 of the painter: the deep-sky objects brighter than the magnitude limit (an object at
// exactly the limit is left out) and strictly in front of the horizon, each as the symbol of
// its type centred on its pixel (top-left corner at x - 4, y - 4), with its name 4 pixels right
// of and below the pixel when names are asked for. The names take the font and font colour in
// force, or in the fine drawing the colour of their kind (DeepSkyLabelColour); the layer changes
// no canvas setting. With `labels` (the fine drawing) each symbol becomes a marker and each name
// is handed over to be placed beside its symbol.

#include "chart/chart_canvas.h"
#include "core/sky_positions.h"

#include <optional>
#include <vector>

class ChartCanvas;
class ChartLabels;
class ChartView;

// The symbol picture of a type code: 1 galaxy, 2 globular cluster, 3 nebula, 4 open cluster;
// none for any other code.
std::optional<Symbol> DeepSkySymbol(int typeCode);

// The colour of a deep-sky name in the fine drawing, by type code: galaxies a warm yellow (like
// their symbol), globular clusters orange, nebulae green, open clusters light blue, anything
// else light grey; all well readable on black.
Rgb DeepSkyLabelColour(int typeCode);

// With `trueSize` (the NGC and IC objects on) an object whose major axis spans at least
// kShapeMinPixels is drawn as its outline (DrawDeepSkyShape) instead of its symbol, and objects
// too far beyond the surface for their outline, symbol or name to reach it are passed over;
// in the plain drawing a name is then written only where it lies on the surface and clear of
// the names written before it (with a few pixels between), so crowded names stay readable.
void DrawDeepSkyLayer(ChartCanvas& canvas, const ChartView& view, double magLimit, bool showNames,
                      const std::vector<DeepSkyObject>& objects, bool fineDrawing = false,
                      ChartLabels* labels = nullptr, bool trueSize = false);
