#include "catalogue/minor_bodies.h"

#include "catalogue/catalogues.h"

#include <charconv>
#include <cmath>

namespace {
constexpr std::size_t kLongestName = 80;

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return fields;
}

// A decimal number with a point, whatever the locale; the whole field must be the number.
bool ReadNumber(std::string_view text, double& value)
{
    if (text.empty() || text.size() > 40) return false;
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ReadNumbers(const std::vector<std::string_view>& fields, std::size_t first, double* const* targets,
                 const char* const* names, std::size_t count, std::string& why)
{
    for (std::size_t k = 0; k < count; ++k) {
        if (!ReadNumber(fields[first + k], *targets[k])) {
            why = std::string(names[k]) + " is not a number";
            return false;
        }
    }
    return true;
}

bool ReadText(std::string_view field, std::string& target, const char* what, std::string& why)
{
    if (field.size() > kLongestName) {
        why = std::string(what) + " is too long";
        return false;
    }
    target.assign(field);
    return true;
}
} // namespace

bool ParseMinorBodyLine(std::string_view line, MinorBodyRecord& out, std::string& why)
{
    const std::vector<std::string_view> f = SplitFields(line);
    MinorBodyRecord r;
    if (f[0] == "A") {
        if (f.size() != 13) {
            why = "an asteroid needs 13 fields";
            return false;
        }
        r.kind = MinorBodyKind::Asteroid;
        double number = 0.0;
        if (!ReadNumber(f[1], number) || number < 1.0 || number > 1e7 || number != std::floor(number)) {
            why = "the number is not a positive whole number";
            return false;
        }
        r.number = static_cast<int>(number);
        if (!ReadText(f[2], r.name, "the name", why) || !ReadText(f[3], r.designation, "the designation", why))
            return false;
        double* targets[] = {&r.magnitudeParameter, &r.slopeParameter, &r.epochMjd, &r.semiMajorAxisAu,
                             &r.eccentricity, &r.inclinationDegrees, &r.ascendingNodeDegrees,
                             &r.perihelionArgumentDegrees, &r.meanAnomalyDegrees};
        const char* names[] = {"H", "G", "the epoch", "a", "e", "i", "the node", "the perihelion argument",
                               "the mean anomaly"};
        if (!ReadNumbers(f, 4, targets, names, 9, why)) return false;
        if (!(r.eccentricity >= 0.0 && r.eccentricity < 1.0) || !(r.semiMajorAxisAu > 0.0)) {
            why = "not an ellipse (a > 0, 0 <= e < 1)";
            return false;
        }
        r.perihelionDistanceAu = r.semiMajorAxisAu * (1.0 - r.eccentricity);
    } else if (f[0] == "C") {
        if (f.size() != 12) {
            why = "a comet needs 12 fields";
            return false;
        }
        r.kind = MinorBodyKind::Comet;
        if (f[1].empty()) {
            why = "the designation is empty";
            return false;
        }
        if (!ReadText(f[1], r.designation, "the designation", why) || !ReadText(f[2], r.name, "the name", why))
            return false;
        double* targets[] = {&r.epochMjd, &r.perihelionDistanceAu, &r.eccentricity, &r.inclinationDegrees,
                             &r.ascendingNodeDegrees, &r.perihelionArgumentDegrees, &r.perihelionJd,
                             &r.magnitudeParameter, &r.slopeParameter};
        const char* names[] = {"the epoch", "q", "e", "i", "the node", "the perihelion argument",
                               "the perihelion time", "M1", "K1"};
        if (!ReadNumbers(f, 3, targets, names, 9, why)) return false;
        if (!(r.perihelionDistanceAu > 0.0) || !(r.eccentricity >= 0.0) || r.eccentricity > 100.0) {
            why = "q or e out of range";
            return false;
        }
    } else {
        why = "the line starts with neither A nor C";
        return false;
    }
    if (r.inclinationDegrees < 0.0 || r.inclinationDegrees > 180.0) {
        why = "i outside 0 .. 180";
        return false;
    }
    out = std::move(r);
    return true;
}

const std::vector<MinorBodyRecord>& BuiltInMinorBodies()
{
    static const std::vector<MinorBodyRecord> bodies = [] {
        std::vector<std::string> lines;
        LoadCatalogue(lines, "minorbodies");
        std::vector<MinorBodyRecord> read;
        read.reserve(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            MinorBodyRecord record;
            std::string why;
            if (!ParseMinorBodyLine(lines[k], record, why))
                throw CatalogueError("minorbodies", "line " + std::to_string(k + 1) + ": " + why);
            read.push_back(std::move(record));
        }
        return read;
    }();
    return bodies;
}

double BuiltInAsteroidEpochMjd(const std::vector<MinorBodyRecord>& bodies)
{
    double latest = 0.0;
    for (const MinorBodyRecord& b : bodies)
        if (b.kind == MinorBodyKind::Asteroid && b.epochMjd > latest) latest = b.epochMjd;
    return latest;
}
