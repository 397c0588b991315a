#include "core/faint_star_info.h"

#include "astro/angle_constants.h"
#include "core/angle_text.h"
#include "core/chart_frame_text.h"
#include "core/number_text.h"
#include "core/wording.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr char kMarker = '\x1f';
constexpr const char* kLineBreak = "\n\r";

std::string Fixed(double value, int decimals) { return DecimalText(value, decimals); }
} // namespace

std::string FaintStarEntryName(std::uint32_t index)
{
    char buffer[kFaintStarEntryNameMax];
    return std::string(buffer, WriteFaintStarEntryName(index, buffer));
}

std::size_t WriteFaintStarEntryName(std::uint32_t index, char* out)
{
    // Base 64 in the characters '0' (0) to 'o' (63), the lowest digit first: four digits for
    // the half million faint stars, so that a whole entry stays short.
    std::size_t n = 0;
    out[n++] = kMarker;
    do {
        out[n++] = static_cast<char>('0' + (index & 63u));
        index >>= 6;
    } while (index != 0);
    return n;
}

bool ReadFaintStarEntryName(const std::string& nameLine, std::uint32_t& index)
{
    if (nameLine.size() < 2 || nameLine.size() > 7 || nameLine[0] != kMarker)
        return false;
    std::uint32_t value = 0;
    for (std::size_t k = nameLine.size() - 1; k >= 1; --k) {
        const char c = nameLine[k];
        if (c < '0' || c > 'o')
            return false;
        value = value << 6 | static_cast<std::uint32_t>(c - '0');
    }
    index = value;
    return true;
}

std::string FaintStarInfoText(const FaintStar& star, std::optional<double> placeOfDateAt)
{
    std::string text = star.hip != 0 ? "HIP " + std::to_string(star.hip) : Wording("FaintStar", "Tycho-Stern");
    text += kLineBreak + std::string("m = ") + Fixed(star.mag, 2) + " mag";
    text += kLineBreak + std::string("B-V = ") + Fixed(star.bv, 2);
    double raHours = static_cast<double>(star.ra) * kDegreesPerRadian / 15.0;
    if (raHours >= 24.0)
        raHours -= 24.0;
    const double decDegrees = static_cast<double>(star.dec) * kDegreesPerRadian;
    return text + CatalogueCoordinateLines(RightAscensionText(raHours), raHours, decDegrees, placeOfDateAt);
}
