// The faint-star record stream as ReadFaintStars takes it: any bytes give either the stars of a
// stream of the right layout, each with finite values in range, or a CatalogueError; never a
// crash, and never more stars than the bytes can hold.
#include "catalogue/catalogues.h"
#include "catalogue/faint_stars.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<FaintStar> stars;
    try {
        stars = ReadFaintStars(bytes);
    } catch (const CatalogueError&) {
        return 0;
    }
    if (stars.size() > size)
        std::abort();
    constexpr float kTwoPi = 6.2831855f, kHalfPi = 1.5707964f;
    for (const FaintStar& s : stars) {
        for (float v : {s.x, s.y, s.z, s.ra, s.dec, s.mag, s.bv})
            if (!std::isfinite(v))
                std::abort();
        if (s.ra < 0.0f || s.ra > kTwoPi || std::fabs(s.dec) > kHalfPi + 1e-5f)
            std::abort();
        if (std::fabs(s.x * s.x + s.y * s.y + s.z * s.z - 1.0f) > 1e-3f)
            std::abort();
    }
    return 0;
}
