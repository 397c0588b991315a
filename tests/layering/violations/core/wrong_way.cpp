// Core logic that uses Qt and the chart.
#include <QString>
#include "chart/chart_view.h"
#include "catalogue/catalogues.h"
#include <string>
