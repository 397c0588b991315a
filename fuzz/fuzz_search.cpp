// The search: any query over any catalogue text. The first line of the input is the query, the
// rest serves as constellation and deep-sky lists (five lines a record). A text always finds
// itself, and every hit has a label and finite coordinates.
#include "catalogue/catalogues.h"
#include "core/search.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    if (lines.empty())
        return 0;
    const std::string& query = lines.front();
    if (!MatchesSearch(query, query))
        std::abort();
    CatalogueLists lists;
    const std::size_t half = (lines.size() - 1) / 2;
    lists.constellationList.assign(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(half));
    lists.deepSkyList.assign(lines.begin() + 1 + static_cast<std::ptrdiff_t>(half), lines.end());
    for (const SkyObjectHit& hit : SkyObjectHits(query, lists)) {
        if (hit.label.empty() || std::isnan(hit.raHours) || std::isnan(hit.decDegrees))
            std::abort();
    }
    return 0;
}
