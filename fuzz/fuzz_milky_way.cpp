// The Milky Way's catalogue lines as ReadMilkyWay takes them: any text gives rings of a level
// in range with at least three finite points each, never a crash.
#include "catalogue/catalogues.h"
#include "catalogue/milky_way.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<MilkyWayRing> rings = ReadMilkyWay(SplitLines(text));
    std::size_t points = 0;
    for (const MilkyWayRing& ring : rings) {
        if (ring.level < 1 || ring.level > kMilkyWayLevels || ring.points.size() < 3)
            std::abort();
        points += ring.points.size();
        for (const MilkyWayPoint& p : ring.points)
            for (double v : {p.ra, p.dec, p.x, p.y, p.z})
                if (!std::isfinite(v))
                    std::abort();
    }
    if (points > size) // every point takes a line of its own
        std::abort();
    return 0;
}
