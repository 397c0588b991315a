#include "core/object_list.h"

#include "astro/mondpos.h"
#include "astro/xastro.h"
#include "catalogue/catalogues.h"

#include <cmath>

const char* const kObjectListBodies[9] = {" Merkur", " Venus", " Mars", " Jupiter", " Saturn",
                                          " Uranus", " Neptun", " Sonne", " Mond"};

namespace {
constexpr double kPi = 3.14159265358979323846;

// The text after the first comma of a name line, at most 250 characters; false without a comma.
bool nameAfterComma(const std::string& line, std::string& name)
{
    const auto comma = line.find(',');
    if (comma == std::string::npos)
        return false;
    name = line.substr(comma + 1, 250);
    return true;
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

void SunListCoordinates(double earthHelioLongitude, double& raHours, double& decDegrees)
{
    raHours = earthHelioLongitude / 15.0 + 12.0;
    decDegrees = 23.45 * std::sin((earthHelioLongitude + 180.0) * kPi / 180.0);
}

void BodyCoordinates(const std::string& name, double jd, double& raHours, double& decDegrees)
{
    if (name == "Mond") {
        double ra = 0.0;
        MoonPosition(jd, ra, decDegrees);
        raHours = ra / 15.0;
        return;
    }
    if (name == "Sonne") {
        PlanetEphemeris earth;
        PlanetPosition("Erde", jd, earth);
        SunListCoordinates(earth.helioLongitude, raHours, decDegrees);
        return;
    }
    for (const char* planet : {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"}) {
        if (name == planet) {
            PlanetEphemeris record;
            PlanetPosition(name, jd, record);
            raHours = record.raHours + record.raMinutes / 60.0;
            decDegrees = record.decDegrees + record.decMinutes / 60.0;
            return;
        }
    }
}

bool StarCoordinates(const std::string& entry, const std::vector<std::string>& starNames,
                     const std::vector<std::string>& starPositionText, double& raHours, double& decDegrees)
{
    std::string name;
    for (std::size_t k = 0; k < starNames.size(); ++k) {
        if (!nameAfterComma(starNames[k], name) || Cp1252ToUtf8(name) != entry)
            continue;
        if (4 * k + 1 >= starPositionText.size())
            return false;
        decDegrees = ParseCatalogueNumber(starPositionText[4 * k + 1]) * 57.29577951308232;
        raHours = ParseCatalogueNumber(starPositionText[4 * k]) * 12.0 / kPi;
        return true;
    }
    return false;
}
