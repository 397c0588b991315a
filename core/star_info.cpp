#include "core/star_info.h"

#include "catalogue/catalogues.h"
#include "core/angle_text.h"
#include "core/chart_frame_text.h"
#include "core/shown_names.h"
#include "core/wording.h"

#include <charconv>
#include <cstdlib>

namespace {
constexpr const char* kMissing = "-10000";
constexpr const char* kLineBreak = "\n\r";

// A details field as the reader holds it: at most its first ten characters.
std::string field(const std::vector<std::string>& details, std::size_t record, int line)
{
    return details[9 * record + static_cast<std::size_t>(line) - 1].substr(0, 10);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The leading integer of text (up to the first TAB); false when there is none.
bool leadingInteger(const std::string& text, std::size_t& pos, int& value)
{
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr == end || *result.ptr != '\t')
        return false;
    pos = static_cast<std::size_t>(result.ptr - text.data()) + 1;
    return true;
}
} // namespace

std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& details,
                         const std::vector<std::string>& constellations, std::optional<double> placeOfDateAt)
{
    const std::size_t records = details.size() / 9;
    std::size_t match = records;
    for (std::size_t r = 0; r < records; ++r) {
        if (startsWith(details[9 * r], nameLine)) {
            match = r;
            break;
        }
    }
    std::string text = ShownStarNameLine(Cp1252ToUtf8(nameLine));
    if (match == records)
        return text;

    const std::string abbreviation = nameLine.substr(0, 3);
    for (std::size_t j = 0; 5 * j + 2 < constellations.size(); ++j) {
        if (constellations[5 * j + 2] == abbreviation) {
            text += kLineBreak + Wording("StarInfo", "Sternbild: ")
                    + Cp1252ToUtf8(constellations[5 * j + (ShownLanguage() == Language::German ? 1 : 0)]);
            break;
        }
    }
    const std::string absolute = field(details, match, 6);
    const std::string distance = field(details, match, 8);
    if (absolute != kMissing)
        text += kLineBreak + std::string("M = ") + absolute + " mag";
    text += kLineBreak + std::string("m = ") + field(details, match, 7) + " mag";
    if (distance != kMissing)
        text += kLineBreak + std::string("r = ") + distance + " ly";
    text += kLineBreak + Wording("StarInfo", "SKL = ") + Cp1252ToUtf8(field(details, match, 9));
    const double raHours = ParseCatalogueNumber(field(details, match, 2));
    const double decDegrees = ParseCatalogueNumber(field(details, match, 3));
    text += kLineBreak + std::string("alpha = ") + FormatHours(raHours);
    text += kLineBreak + std::string("delta = ") + FormatDegrees(decDegrees);
    text += kLineBreak + std::string("(") + CatalogueFrameText() + ")";
    if (placeOfDateAt)
        text += kLineBreak + PlaceOfDateText(raHours, decDegrees, *placeOfDateAt);
    return text;
}

std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& constellations,
                         const std::vector<EmbeddedStream>& streams, std::optional<double> placeOfDateAt)
{
    std::vector<std::string> details;
    LoadCatalogue(details, "star6", streams);
    return StarInfoText(nameLine, details, constellations, placeOfDateAt);
}

bool MatchDrawnLabel(const std::string& entry, int x, int y, std::string& nameLine)
{
    std::size_t pos = 0;
    int ex = 0, ey = 0;
    if (!leadingInteger(entry, pos, ex) || std::abs(ex - x) >= 5)
        return false;
    if (!leadingInteger(entry, pos, ey) || std::abs(ey - y) >= 5)
        return false;
    nameLine = entry.substr(pos);
    return true;
}
