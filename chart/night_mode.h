#pragma once
// Night mode: the chart in shades of red on black, for eyes used to the dark at the telescope.
// The finished picture is mapped pixel by pixel, so no layer knows of it.

#include "chart/chart_canvas.h"

class QImage;

// The red of the same brightness (luma 0.299 R + 0.587 G + 0.114 B, to nearest): white stays
// full red, black stays black.
Rgb NightColour(Rgb colour);

// Maps every pixel of an ARGB32 or ARGB32_Premultiplied image with NightColour; any other
// format is converted to ARGB32_Premultiplied first.
void ApplyNightColours(QImage& image);
