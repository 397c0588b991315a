#include "core/sky_positions.h"

#include "astro/angle_constants.h"
#include "astro/precession.h"
#include "catalogue/ngc_ic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The type code of a deep-sky record: a whole number after any blanks; 0 when there is none.
int ReadTypeCode(const std::string& line)
{
    const char* begin = line.data();
    const char* end = begin + line.size();
    while (begin != end && *begin == ' ')
        ++begin;
    int value = 0;
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0;
    return value;
}

} // namespace

SkyPath ReadSkyPath(const std::vector<std::string>& values)
{
    SkyPath path;
    path.reserve(values.size() / 2);
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const double ra = ParseCatalogueNumber(values[i]);
        const double dec = ParseCatalogueNumber(values[i + 1]);
        if (ra == 0.0 && dec == 0.0)
            path.push_back(SkyPathPoint{SkyPoint{}, true});
        else
            path.push_back(SkyPathPoint{MakeSkyPoint(ra, dec), false});
    }
    return path;
}

std::vector<ConstellationLabel> ReadConstellationLabels(const std::vector<std::string>& lines)
{
    std::vector<ConstellationLabel> labels;
    labels.reserve(lines.size() / 5);
    for (std::size_t i = 0; i + 5 <= lines.size(); i += 5) {
        ConstellationLabel label;
        label.latin = Cp1252ToUtf8(lines[i]);
        label.german = Cp1252ToUtf8(lines[i + 1]);
        label.abbreviation = Cp1252ToUtf8(lines[i + 2]);
        label.point = MakeSkyPoint(ParseCatalogueNumber(lines[i + 3]), ParseCatalogueNumber(lines[i + 4]));
        labels.push_back(std::move(label));
    }
    return labels;
}

namespace {
// The five lines every deep-sky record begins with: name, type, magnitude, right ascension and
// declination (degrees), from lines[i] on.
DeepSkyObject ReadDeepSkyHead(const std::vector<std::string>& lines, std::size_t i)
{
    DeepSkyObject object;
    object.name = Cp1252ToUtf8(lines[i]);
    object.type = ReadTypeCode(lines[i + 1]);
    object.mag = ParseCatalogueNumber(lines[i + 2]);
    object.point = MakeSkyPoint(ParseCatalogueNumber(lines[i + 3]) * kRadiansPerDegree,
                                ParseCatalogueNumber(lines[i + 4]) * kRadiansPerDegree);
    return object;
}
} // namespace

std::vector<DeepSkyObject> ReadDeepSkyObjects(const std::vector<std::string>& lines)
{
    std::vector<DeepSkyObject> objects;
    objects.reserve(lines.size() / 5);
    for (std::size_t i = 0; i + 5 <= lines.size(); i += 5)
        objects.push_back(ReadDeepSkyHead(lines, i));
    return objects;
}

std::vector<DeepSkyObject> ReadNgcIcObjects(const std::vector<std::string>& lines)
{
    std::vector<DeepSkyObject> objects;
    objects.reserve(lines.size() / 10);
    for (std::size_t i = 0; i + 10 <= lines.size(); i += 10) {
        DeepSkyObject object = ReadDeepSkyHead(lines, i);
        // The magnitude line: V ("10.1"), a blue magnitude ("12.3 B") or empty (none known).
        const std::string& magnitude = lines[i + 2];
        if (magnitude.find_first_not_of(' ') == std::string::npos) {
            object.band = DeepSkyObject::Band::Unknown;
            object.mag = kUnknownDeepSkyMag;
        } else if (magnitude.size() > 2 && magnitude.compare(magnitude.size() - 2, 2, " B") == 0) {
            object.band = DeepSkyObject::Band::B;
        }
        object.majorArcmin = ParseCatalogueNumber(lines[i + 5]);
        object.minorArcmin = ParseCatalogueNumber(lines[i + 6]);
        object.positionAngle = ParseCatalogueNumber(lines[i + 7]);
        object.kind = Cp1252ToUtf8(lines[i + 8]);
        object.otherNames = Cp1252ToUtf8(lines[i + 9]);
        objects.push_back(std::move(object));
    }
    return objects;
}

SkyPathRuns MakeSkyPathRuns(const SkyPath& path)
{
    // Long enough that passing over a run saves most of its projections, short enough that a
    // run along a boundary stays a small patch of sky.
    constexpr std::size_t kRunLength = 12;
    SkyPathRuns runs;
    runs.reserve(path.size() / kRunLength + 1);
    for (std::size_t begin = 0; begin < path.size(); begin += kRunLength) {
        SkyPathRun run;
        run.begin = begin;
        run.end = std::min(path.size(), begin + kRunLength);
        // The points whose lines the run draws: its own, and the one before it unless a break
        // (or the run's own first item, a break) comes between.
        const std::size_t first = begin > 0 && !path[begin - 1].breaksPath && !path[begin].breaksPath ? begin - 1 : begin;
        double sx = 0.0, sy = 0.0, sz = 0.0;
        int n = 0;
        for (std::size_t i = first; i < run.end; ++i) {
            if (path[i].breaksPath)
                continue;
            sx += path[i].point.x, sy += path[i].point.y, sz += path[i].point.z;
            ++n;
        }
        if (n > 0) {
            run.x = sx / n, run.y = sy / n, run.z = sz / n;
            double reach2 = 0.0;
            for (std::size_t i = first; i < run.end; ++i) {
                if (path[i].breaksPath)
                    continue;
                const double dx = path[i].point.x - run.x, dy = path[i].point.y - run.y, dz = path[i].point.z - run.z;
                reach2 = std::max(reach2, dx * dx + dy * dy + dz * dz);
            }
            run.reach = std::sqrt(reach2);
        }
        runs.push_back(run);
    }
    return runs;
}
