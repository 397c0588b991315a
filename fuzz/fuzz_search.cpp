// The search: any query over any catalogue text. The first line of the input is the query, the
// rest serves, in five parts, as the constellation, deep-sky, star-name, star-position and
// figure-line lists. A text always finds itself, and every hit has a label and coordinates
// that are numbers.
#include "catalogue/catalogues.h"
#include "core/search.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    if (lines.empty())
        return 0;
    const std::string& query = lines.front();
    if (!MatchesSearch(query, query))
        std::abort();
    CatalogueLists lists;
    const std::size_t part = (lines.size() - 1) / 5;
    std::vector<std::string>* parts[] = {&lists.constellationList, &lists.deepSkyList, &lists.starNames,
                                        &lists.starPositionText, &lists.constellationLines};
    auto from = lines.begin() + 1;
    for (std::vector<std::string>* list : parts) {
        list->assign(from, from + static_cast<std::ptrdiff_t>(part));
        from += static_cast<std::ptrdiff_t>(part);
    }
    const SkySearch search(lists);
    if (!SearchKey(query).empty() && search.designationOf(SearchKey(query)).empty())
        std::abort();
    for (const SearchHit& hit : search.hitsFor(query, 50)) {
        if (hit.label.empty() || std::isnan(hit.raHours) || std::isnan(hit.decDegrees))
            std::abort();
    }
    return 0;
}
