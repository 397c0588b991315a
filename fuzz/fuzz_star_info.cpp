// The star information on damaged catalogue lines: the input's lines are a name line, then star
// details and constellation records; any of them may be short, long or garbage.
#include "catalogue/catalogues.h"
#include "core/star_info.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    if (lines.empty())
        return 0;
    const std::string nameLine = lines.front();
    const std::size_t half = lines.size() / 2;
    const std::vector<std::string> details(lines.begin() + 1, lines.begin() + 1 + half);
    const std::vector<std::string> constellations(lines.begin() + 1 + half, lines.end());
    (void)StarInfoText(nameLine, details, constellations);
    std::string matched;
    (void)MatchDrawnLabel(nameLine, 10, 10, matched);
    return 0;
}
