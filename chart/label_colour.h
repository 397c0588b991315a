#pragma once
// The colour of a name where the drawing is free to choose it (the fine drawing and the chart on
// paper): the colour the layer asked for, lightened on the black sky or darkened on white paper
// just enough to stand out from the ground, so that a dark blue or deep red name stays readable
// and keeps its hue. No Qt.
//
// The measure is the contrast ratio of the Web Content Accessibility Guidelines 2.1 (W3C 2018,
// "contrast ratio" and "relative luminance", with the sRGB transfer curve): (L1 + 0.05) /
// (L2 + 0.05), from 1 (the same) to 21 (black on white). Names are small text, so the minimum is
// WCAG's 4.5:1 for normal text; in night mode, where the picture turns into reds of the same
// brightness and even full red reaches only 5.25:1 on black, the names keep at least WCAG's 3:1.

#include "chart/chart_canvas.h"

constexpr double kLabelContrast = 4.5;
constexpr double kNightLabelContrast = 3.0;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);
// The contrast ratio of two colours, 1 to 21, the same either way round.
double ContrastRatio(Rgb a, Rgb b);

// A name's colour on the black sky: mixed with white in the smallest step of 1/64 that gives it
// kLabelContrast against black, and its night-mode red (NightColour) kNightLabelContrast.
Rgb LabelOnDarkSky(Rgb colour);
// A name's colour on white paper: mixed with black in the smallest step of 1/64 that gives it
// kLabelContrast against white.
Rgb LabelOnPaper(Rgb colour);
