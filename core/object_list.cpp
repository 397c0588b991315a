#include "core/object_list.h"

#include "astro/angle_constants.h"
#include "catalogue/catalogues.h"
#include "core/apparent_place.h"
#include "core/body_place.h"
#include "core/chart_frame_text.h"
#include "core/chart_state.h"
#include "core/vocabulary.h"

#include <cmath>
#include <optional>
#include <string_view>

std::string ObjectListEntry(Body body) { return std::string(" ") + BodyName(body); }

namespace {

// The text after the first comma of a name line, at most 250 characters; false without a comma.
bool nameAfterComma(const std::string& line, std::string& name)
{
    const auto comma = line.find(',');
    if (comma == std::string::npos)
        return false;
    name = line.substr(comma + 1, 250);
    return true;
}
// Whether catalogue text (Windows-1252) reads as the UTF-8 text: plain ASCII is the same bytes
// in both, so only a name with other characters needs converting.
bool sameName(std::string_view cp1252, const std::string& utf8)
{
    for (const char c : cp1252) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return Cp1252ToUtf8(cp1252) == utf8;
    }
    return cp1252 == utf8;
}
} // namespace

std::vector<std::string> ObjectListStarNames(const std::vector<std::string>& starNames)
{
    std::vector<std::string> names;
    std::string name;
    for (const std::string& line : starNames) {
        if (nameAfterComma(line, name) && !name.empty() && name[0] >= 'A' && name[0] <= 'Z')
            names.push_back(Cp1252ToUtf8(name));
    }
    return names;
}

void BodyCoordinates(const std::string& name, double jd, double& raHours, double& decDegrees)
{
    ChartState simpleModels;
    simpleModels.precisePositions = false;
    BodyCoordinates(simpleModels, name, jd, raHours, decDegrees);
}

void BodyCoordinates(const ChartState& state, const std::string& name, double jd, double& raHours, double& decDegrees)
{
    const std::optional<Body> body = BodyNamed(name);
    for (Body listed : kObjectListBodies) {
        if (body == listed) {
            BodyOnCatalogueFrame(state, listed, jd, raHours, decDegrees);
            return;
        }
    }
}

std::string ObjectListFrameText(const ChartState& state, const std::string& name, double raHours, double decDegrees,
                                double jd)
{
    std::string text = CatalogueFrameText();
    if (!state.precisePositions)
        return text;
    const std::optional<Body> body = BodyNamed(name);
    double raDate = 0.0, decDate = 0.0;
    if (!body || !BodyApparentPlace(state, *body, jd, raDate, decDate))
        return text + "\n" + PlaceOfDateText(raHours, decDegrees, jd);
    return text + "\n" + ApparentPlaceText(raDate, decDate);
}

bool StarCoordinates(const std::string& entry, const std::vector<std::string>& starNames,
                     const std::vector<std::string>& starPositionText, double& raHours, double& decDegrees)
{
    for (std::size_t k = 0; k < starNames.size(); ++k) {
        const std::string& line = starNames[k];
        const auto comma = line.find(',');
        if (comma == std::string::npos || !sameName(std::string_view(line).substr(comma + 1, 250), entry))
            continue;
        if (4 * k + 1 >= starPositionText.size())
            return false;
        decDegrees = ParseCatalogueNumber(starPositionText[4 * k + 1]) * kDegreesPerRadian;
        raHours = ParseCatalogueNumber(starPositionText[4 * k]) * 12.0 / kPi;
        return true;
    }
    return false;
}
