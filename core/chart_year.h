#pragma once
// The star table for the chart year: rebuilt from the catalogue text, then, while the year is
// on, every star carried by precession to that year. No Qt.

#include "catalogue/catalogues.h"

void BuildChartStarTable(const std::vector<std::string>& starPositionText, bool precessionOn, int chartYear,
                         StarTable& table);
