#pragma once
// The words that say which frame a position is given in: the catalogue's equinox 2004.0, the
// chart year's while "im Jahr" is on, and the place of date of the exact mode. No Qt; UTF-8.

#include "core/chart_state.h"

#include <optional>
#include <string>

// The frame the chart is drawn in: "Äquinoktium 2004,0", or the chart year's while
// state.precessionOn ("Äquinoktium 1610,0", "Äquinoktium -3000,0").
std::string ChartFrameText(const ChartState& state);

// The frame of the catalogue positions (and of the object list's fields), whatever the chart
// year: "Äquinoktium 2004,0".
std::string CatalogueFrameText();

// A place on the catalogue's frame (right ascension in hours, declination in degrees) as the
// place of date at the instant jdUt: carried by the precession to the mean equator and equinox
// of the instant, "Ort des Datums: 14h3'12\", -12°3'4\"". For a body of the solar system
// the caller gives its apparent place instead (ApparentPlaceText, core/apparent_place.h).
std::string PlaceOfDateText(double raHours, double decDegrees, double jdUt);

// A star box's coordinate lines for a place on the catalogue's frame, each after a line break
// ("\n\r"): "alpha = " and the right ascension as the caller writes it (raText), "delta = " and
// the declination, the frame in brackets ("(Äquinoktium 2004,0)") and, when placeOfDateAt is
// given, the place of date at that instant (PlaceOfDateText).
std::string CatalogueCoordinateLines(const std::string& raText, double raHours, double decDegrees,
                                     std::optional<double> placeOfDateAt);

// An apparent place of date (hours, degrees; BodyApparentPlace) in the same words.
std::string ApparentPlaceText(double raDateHours, double decDateDegrees);
