// The sky-catalogue readers of the chart: figure-line and boundary paths, constellation labels
// and deep-sky records (today's and the NGC and IC ones) from any lines. Each gives exactly the whole records its input holds.
#include "catalogue/catalogues.h"
#include "core/sky_positions.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    const SkyPath path = ReadSkyPath(lines);
    if (path.size() > lines.size() / 2)
        std::abort();
    if (ReadConstellationLabels(lines).size() != lines.size() / 5)
        std::abort();
    if (ReadDeepSkyObjects(lines).size() != lines.size() / 5)
        std::abort();
    if (ReadNgcIcObjects(lines).size() != lines.size() / 10)
        std::abort();
    return 0;
}
