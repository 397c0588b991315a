#include "core/chart_year.h"

#include "astro/precession.h"

void BuildChartStarTable(const std::vector<std::string>& starPositionText, bool precessionOn, int chartYear,
                         StarTable& table)
{
    BuildStarTable(starPositionText, table);
    if (!precessionOn)
        return;
    for (StarRecord& star : table)
        PrecessToChartYear(star.dec, star.ra, chartYear);
}
