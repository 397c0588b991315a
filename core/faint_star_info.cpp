#include "core/faint_star_info.h"

#include "astro/angle_constants.h"
#include "core/angle_text.h"
#include "core/chart_frame_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
constexpr char kMarker = '\x1f';
constexpr const char* kLineBreak = "\n\r";

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}
} // namespace

std::string FaintStarEntryName(std::uint32_t index)
{
    return kMarker + std::to_string(index);
}

bool ReadFaintStarEntryName(const std::string& nameLine, std::uint32_t& index)
{
    if (nameLine.size() < 2 || nameLine[0] != kMarker)
        return false;
    const char* end = nameLine.data() + nameLine.size();
    const auto result = std::from_chars(nameLine.data() + 1, end, index);
    return result.ec == std::errc() && result.ptr == end;
}

std::string FaintStarInfoText(const FaintStar& star, std::optional<double> placeOfDateAt)
{
    std::string text = star.hip != 0 ? "HIP " + std::to_string(star.hip) : std::string("Tycho-Stern");
    text += kLineBreak + std::string("m = ") + Fixed(star.mag, 2) + " mag";
    text += kLineBreak + std::string("B-V = ") + Fixed(star.bv, 2);
    double raHours = static_cast<double>(star.ra) * kDegreesPerRadian / 15.0;
    if (raHours >= 24.0)
        raHours -= 24.0;
    const double decDegrees = static_cast<double>(star.dec) * kDegreesPerRadian;
    text += kLineBreak + std::string("alpha = ") + FormatHours(raHours);
    text += kLineBreak + std::string("delta = ") + FormatDegrees(decDegrees);
    text += kLineBreak + std::string("(") + CatalogueFrameText() + ")";
    if (placeOfDateAt)
        text += kLineBreak + PlaceOfDateText(raHours, decDegrees, *placeOfDateAt);
    return text;
}
