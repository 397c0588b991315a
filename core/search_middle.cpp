// Where the search centres a constellation: the middle of its figure.
#include "core/search_middle.h"

#include "astro/angle_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

struct Direction {
    double x = 0.0, y = 0.0, z = 0.0;
};

Direction directionOf(double raRadians, double decRadians)
{
    return {std::cos(decRadians) * std::cos(raRadians), std::cos(decRadians) * std::sin(raRadians),
            std::sin(decRadians)};
}

double dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A catalogue star as a corner of a figure line may be: its declination (to find the stars
// near a corner quickly), its direction and its constellation's abbreviation.
struct CornerStar {
    double decRadians = 0.0;
    Direction direction;
    std::string abbreviation;
};

// The constellation of the catalogue star nearest to the point, within `maxRadians`; empty
// where there is none. `stars` is sorted by declination.
std::string constellationNear(const std::vector<CornerStar>& stars, double raRadians, double decRadians,
                              double maxRadians)
{
    const Direction p = directionOf(raRadians, decRadians);
    auto first = std::lower_bound(stars.begin(), stars.end(), decRadians - maxRadians,
                                  [](const CornerStar& s, double dec) { return s.decRadians < dec; });
    double bestCos = std::cos(maxRadians);
    const std::string* best = nullptr;
    for (auto it = first; it != stars.end() && it->decRadians <= decRadians + maxRadians; ++it) {
        const double c = dot(p, it->direction);
        if (c >= bestCos) {
            bestCos = c;
            best = &it->abbreviation;
        }
    }
    return best != nullptr ? *best : std::string();
}
} // namespace

std::vector<ConstellationMiddle> ConstellationFigureMiddles(const CatalogueLists& lists)
{
    // The label points, the fallback, and the abbreviation of each record.
    const std::vector<std::string>& c = lists.constellationList;
    std::vector<ConstellationMiddle> middles;
    std::vector<std::string> abbreviations;
    std::vector<Direction> labelPoints;
    for (std::size_t j = 0; 5 * j + 4 < c.size(); ++j) {
        const double ra = ParseCatalogueNumber(c[5 * j + 3]);
        const double dec = ParseCatalogueNumber(c[5 * j + 4]);
        middles.push_back({ra * kHoursPerRadian, dec * kDegreesPerRadian, false});
        abbreviations.push_back(c[5 * j + 2]);
        labelPoints.push_back(directionOf(ra, dec));
    }

    std::vector<CornerStar> stars;
    for (std::size_t k = 0; k < lists.starNames.size() && 4 * k + 1 < lists.starPositionText.size(); ++k) {
        const std::string& line = lists.starNames[k];
        const double ra = ParseCatalogueNumber(lists.starPositionText[4 * k]);
        const double dec = ParseCatalogueNumber(lists.starPositionText[4 * k + 1]);
        if (!std::isfinite(ra) || !std::isfinite(dec))
            continue;
        stars.push_back({dec, directionOf(ra, dec), line.substr(0, line.find_first_of(" ,"))});
    }
    std::sort(stars.begin(), stars.end(),
              [](const CornerStar& a, const CornerStar& b) { return a.decRadians < b.decRadians; });

    // Each figure line (a run of points up to the break pair "0", "0") goes to the constellation
    // most of its corners belong to; its corners are collected for that record.
    constexpr double kCornerRadians = 0.2 * kRadiansPerDegree;
    std::vector<std::vector<Direction>> corners(middles.size());
    const std::vector<std::string>& lines = lists.constellationLines;
    std::size_t i = 0;
    while (i + 1 < lines.size()) {
        std::vector<Direction> run;
        std::map<std::string, int> votes;
        for (; i + 1 < lines.size(); i += 2) {
            const double ra = ParseCatalogueNumber(lines[i]);
            const double dec = ParseCatalogueNumber(lines[i + 1]);
            if (ra == 0.0 && dec == 0.0) {
                i += 2;
                break;
            }
            if (!std::isfinite(ra) || !std::isfinite(dec))
                continue;
            run.push_back(directionOf(ra, dec));
            const std::string abbreviation = constellationNear(stars, ra, dec, kCornerRadians);
            if (!abbreviation.empty())
                ++votes[abbreviation];
        }
        if (run.empty() || votes.empty())
            continue;
        int mostVotes = 0;
        for (const auto& vote : votes)
            mostVotes = std::max(mostVotes, vote.second);
        // Among the records of the abbreviations with the most votes (Serpens has two records;
        // the tail of Serpens shares as many corners with Ophiuchus as it has of its own), the
        // one whose label point lies nearest the line's mean direction.
        Direction sum;
        for (const Direction& p : run) {
            sum.x += p.x;
            sum.y += p.y;
            sum.z += p.z;
        }
        std::size_t record = middles.size();
        double nearest = -1e300;
        for (std::size_t j = 0; j < middles.size(); ++j) {
            const auto vote = votes.find(abbreviations[j]);
            if (vote != votes.end() && vote->second == mostVotes && dot(labelPoints[j], sum) > nearest) {
                nearest = dot(labelPoints[j], sum);
                record = j;
            }
        }
        if (record < middles.size())
            corners[record].insert(corners[record].end(), run.begin(), run.end());
    }

    // The middle of the box round the corners, drawn about their mean direction.
    for (std::size_t j = 0; j < middles.size(); ++j) {
        const std::vector<Direction>& points = corners[j];
        if (points.empty())
            continue;
        Direction m;
        for (const Direction& p : points) {
            m.x += p.x;
            m.y += p.y;
            m.z += p.z;
        }
        const double length = std::sqrt(dot(m, m));
        if (length == 0.0)
            continue;
        m = {m.x / length, m.y / length, m.z / length};
        // East and north on the tangent plane at m (m is never a pole exactly for a real figure;
        // at one, any east will do).
        Direction east{-m.y, m.x, 0.0};
        const double eastLength = std::hypot(east.x, east.y);
        east = eastLength > 0.0 ? Direction{east.x / eastLength, east.y / eastLength, 0.0} : Direction{0.0, 1.0, 0.0};
        const Direction north{m.y * east.z - m.z * east.y, m.z * east.x - m.x * east.z, m.x * east.y - m.y * east.x};
        // Azimuthal equidistant coordinates about m: each corner at its angular distance from m,
        // in its direction, so a long figure (Hydra spans 90 degrees) keeps its proportions.
        double minE = std::numeric_limits<double>::max(), maxE = -minE, minN = minE, maxN = -minE;
        for (const Direction& p : points) {
            const double e = dot(p, east), n = dot(p, north);
            const double across = std::hypot(e, n);
            const double angle = std::atan2(across, dot(p, m));
            const double scale = across > 0.0 ? angle / across : 0.0;
            minE = std::min(minE, e * scale);
            maxE = std::max(maxE, e * scale);
            minN = std::min(minN, n * scale);
            maxN = std::max(maxN, n * scale);
        }
        const double e = (minE + maxE) / 2, n = (minN + maxN) / 2;
        const double distance = std::hypot(e, n);
        const double along = distance > 0.0 ? std::sin(distance) / distance : 1.0;
        const Direction mid{std::cos(distance) * m.x + along * (e * east.x + n * north.x),
                            std::cos(distance) * m.y + along * (e * east.y + n * north.y),
                            std::cos(distance) * m.z + along * (e * east.z + n * north.z)};
        double ra = std::atan2(mid.y, mid.x);
        if (ra < 0.0)
            ra += 2.0 * kPi;
        const double dec = std::atan2(mid.z, std::hypot(mid.x, mid.y));
        middles[j] = {ra * kHoursPerRadian, dec * kDegreesPerRadian, true};
    }
    return middles;
}
