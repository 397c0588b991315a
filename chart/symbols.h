#pragma once
// The built-in symbol pictures that ChartCanvas::drawSymbol draws, one `Symbol` each.
//
// Each picture is kept in the source as text art, one string per row, one character per
// pixel, read through a small palette (the 16 standard colours). Black, written '.', is
// the transparent colour. The pictures are turned into pixel patterns once, at first use; the
// surfaces draw those (ChartCanvas::drawPattern).

#include "chart/chart_canvas.h"

#include <vector>

struct SymbolArt {
    Symbol symbol;
    std::vector<const char*> rows; // top row first, all of the same length
};

// Every built-in picture, one for each Symbol, in the order of the enumeration.
const std::vector<SymbolArt>& SymbolArtTable();

// The Moon's picture of a phase step modulo 8 (0 new, 4 full; 1 to 3 lit on the right, 5 to 7 on
// the left); any whole step, negative ones too.
Symbol MoonPhaseSymbol(int phaseStep);

// The colour of a palette character as opaque 0xAARRGGBB, 0 (transparent) for '.' (black);
// false when the character is not in the palette.
bool SymbolPaletteColour(char key, unsigned& argb);

// The picture of a symbol (black pixels fully transparent), or null for a value outside the
// enumeration.
const PixelPattern* SymbolPattern(Symbol symbol);
