#pragma once
// The chart year applied to the stars: the star table read again from the catalogue text and,
// while precession is on, every star carried to the chart year. No Qt.

#include "catalogue/catalogues.h"

#include <string>
#include <vector>

// Refills `stars` from the star-position text (BuildStarTable) and, when precessionOn is set,
// precesses every record in place to chartYear: the same positions as PrecessToChartYear on each
// star, bit for bit, with the year's matrix made once.
void RebuildStarTable(const std::vector<std::string>& starPositionText, bool precessionOn, int chartYear,
                      StarTable& stars);
