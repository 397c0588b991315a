#pragma once
// The star layer (step 4 of the painter): every star brighter than the magnitude limit that
// lies on the visible hemisphere and inside the surface, as a dot sized by magnitude (in the
// fine drawing a smooth disc, StarDiscRadius) and coloured by class; each drawn star recorded for the click information; labels with proper
// names (mode 1) or Greek letters (mode 2).

#include "core/chart_state.h"
#include "catalogue/catalogues.h"
#include "chart/chart_canvas.h"

#include <array>
#include <string>
#include <vector>

class ChartLabels;
class ChartView;
class DrawnLabelList;
struct SkyPoint;
struct StarSketches;

// One entry of the Greek-letter table: the word searched for in a star's name line (always
// with its leading blank) and the "Symbol" font character drawn when it is found.
struct GreekLetterEntry {
    const char* word;
    char letter;
};

// The 26 entries in search order, one per lower-case letter of the "Symbol" font. Entries 6
// and 22 (f and v) carry the placeholder " XYZ" that no name contains.
extern const std::array<GreekLetterEntry, 26> GreekLetterTable;

// Dot colour of a colour class 1..8 (O, B, A, F, G, K, M, S); white for any other value.
Rgb StarColour(int colourClass);

// Dot radius in pixels: (19 - magnitude) / divisor / 2 to nearest, an exact half to even.
// 2 or more draws a disc, anything less a single pixel.
int StarDotRadius(double magnitude, double sizeDivisor);

// The radius in pixels of a star's disc in the fine drawing. The diameter grows evenly with each
// magnitude, as the key of the Millennium Star Atlas (ESA 1997) draws its stars: one size per
// whole magnitude, intermediate magnitudes at intermediate sizes. The faintest star shown (at the
// limit `magLimit`) gets a diameter of 1.2 pixels, each magnitude brighter 0.9 pixels more, up to
// magnitude -1.5 (Sirius); the size divisor scales the whole range (5, the start value, as given;
// smaller divisors draw larger discs). 0 for a star at or beyond the limit.
double StarDiscRadius(double magnitude, double magLimit, double sizeDivisor);

// Draws one star's mark at pixel (x, y) as the star layer draws it: in the fine drawing a smooth
// disc of StarDiscRadius, else a dot of StarDotRadius (a disc from 2 pixels up, else one pixel),
// in the colour of its class (white without coloured stars); leaves that colour as pen and fill.
// Gives the disc's radius in the fine drawing, else 0.
double DrawStarMark(ChartCanvas& canvas, const ChartState& state, int x, int y, double magnitude, int colourClass);
// The same mark in the colour `c`.
double DrawStarMarkInColour(ChartCanvas& canvas, const ChartState& state, int x, int y, double magnitude, Rgb c);

// The cosine of the angular distance from the chart centre below which a star cannot land on
// the surface (radius * sin(distance) beyond its farthest pixel, with room for rounding; on the
// far side it never does): the dot product of the star's unit vector with the centre's that the
// projection computes, with room for its last bits. Minus infinity where this does not apply.
double ReachableCosine(const ChartView& view);

// The proper-name label of a name line: the text after the first comma (at most 250
// characters) when it begins with an upper-case letter A-Z, else the empty text.
std::string ProperNameLabel(const std::string& nameLine);

// The "Symbol" character for a name line: the letter of the last table entry whose word the
// line contains (case-sensitive substring), or '\0' when there is none.
char GreekLetterLabel(const std::string& nameLine);

// Draws the layer. Leaves the font "Verdana", the font colour of the last label (white when
// none), the pen and fill colour of the last star drawn and the fill clear if it got a label.
// With showStarInfo set, refills `drawn` with one entry per star drawn; otherwise leaves it.
// `starPoints`, when given, holds the unit vector of every star (element k for star k), which
// spares the projection its sines and cosines; the stars land on the same pixels either way.
// `sketches`, when given with the vectors (SkyCache::starSketches), lets a first quick pass look
// only at the sky cells near the chart centre and, over their packed single-precision copies,
// set aside the stars that are surely too faint or out of reach; every star left is tested
// exactly, in catalogue order, so the picture and the list of drawn stars are the same.
// `labels`, given in the fine drawing, takes every star's disc as a marker and its label to be
// placed later instead of drawing it (the font colour and fill are set for it all the same).
void DrawStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const StarTable& stars,
                   const std::vector<std::string>& starNames, DrawnLabelList& drawn,
                   const std::vector<SkyPoint>* starPoints = nullptr, const StarSketches* sketches = nullptr,
                   ChartLabels* labels = nullptr);
