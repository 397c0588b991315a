#pragma once
// Where the search centres a constellation: the middle of its figure. No Qt.

#include "catalogue/catalogues.h"

#include <vector>

// The middle of each constellation's figure, one per record of the constellation list and in
// its order: right ascension in hours, declination in degrees, in the catalogue's frame. Each
// figure line is given to the constellation whose stars its corners are (the nearest catalogue
// star within 0.2 degrees of each corner votes; Serpens' two parts by the nearer label point);
// the middle is the centre of the box round the figure's corners in azimuthal equidistant
// coordinates about their mean direction (angles from it kept true, so a long figure keeps its
// proportions). A constellation without a figure keeps its label point.
struct ConstellationMiddle {
    double raHours = 0.0;
    double decDegrees = 0.0;
    bool fromFigure = false;
};
std::vector<ConstellationMiddle> ConstellationFigureMiddles(const CatalogueLists& lists);
