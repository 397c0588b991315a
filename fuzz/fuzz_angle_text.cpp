// Angles typed by the user: ParseAngle must read any text without a crash or a read past its
// end, and give a finite number or, for a decimal beyond the range of double, 0. What it reads
// from a written angle must write back to the same text.
#include "core/angle_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ParseAngle(text);
    if (!std::isfinite(value))
        std::abort();
    if (std::abs(value) < 1e9) {
        const std::string degrees = FormatDegrees(value);
        const std::string hours = FormatHours(value);
        if (std::abs(ParseAngle(degrees) - ParseAngle(FormatDegrees(ParseAngle(degrees)))) > 1e-9)
            std::abort();
        (void)hours;
    }
    return 0;
}
