#pragma once
// Night mode's colours: the chart in shades of red on black, for eyes used to the dark at the
// telescope. The window maps the finished picture pixel by pixel (night_mode.h), so no layer
// knows of it.

#include "chart/chart_canvas.h"

#include <cstdint>

// The brightness of a colour, 0 .. 255: luma 0.299 R + 0.587 G + 0.114 B (ITU-R BT.601), in
// thousandths of each channel, summed, then taken to the nearest whole level.
unsigned Luma(unsigned r, unsigned g, unsigned b);

// The red of the same brightness (Luma): white stays
// full red, black stays black.
Rgb NightColour(Rgb colour);

// The same for a pixel 0xAARRGGBB; its alpha is kept. A premultiplied pixel stays
// premultiplied, since the red is never brighter than the brightest of its channels.
std::uint32_t NightArgb(std::uint32_t argb);
