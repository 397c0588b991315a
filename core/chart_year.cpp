#include "core/chart_year.h"

#include "astro/precession.h"

void RebuildStarTable(const std::vector<std::string>& starPositionText, bool precessionOn, int chartYear,
                      StarTable& stars)
{
    BuildStarTable(starPositionText, stars);
    if (!precessionOn)
        return;
    const RotationMatrix matrix = ChartYearPrecessionMatrix(chartYear);
    for (StarRecord& star : stars)
        ApplyChartYearPrecession(matrix, star.dec, star.ra);
}
