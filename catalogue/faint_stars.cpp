#include "catalogue/faint_stars.h"

#include "catalogue/catalogues.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr const char* kName = "faintstars";
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kBytesPerStar = 4 + 4 + 1 + 1 + 1 + 4;

std::uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

std::vector<FaintStar> ReadFaintStars(std::string_view data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < kHeaderSize || std::memcmp(bytes, "SKFS", 4) != 0 || ReadU32(bytes + 4) != 1)
        throw CatalogueError(kName, "not a faint-star stream of version 1");
    const std::size_t count = ReadU32(bytes + 8);
    if ((data.size() - kHeaderSize) / kBytesPerStar != count || (data.size() - kHeaderSize) % kBytesPerStar != 0)
        throw CatalogueError(kName, "length does not match the count of stars");

    const unsigned char* raColumn = bytes + kHeaderSize;
    const unsigned char* decColumn = raColumn + 4 * count;
    const unsigned char* magColumn = decColumn + 4 * count;
    const unsigned char* bvColumn = magColumn + count;
    const unsigned char* classColumn = bvColumn + count;
    const unsigned char* hipColumn = classColumn + count;
    constexpr double kRaStep = 2.0 * 3.14159265358979323846 / 4294967296.0;
    constexpr double kDecStep = 3.14159265358979323846 / 4294967296.0;

    std::vector<FaintStar> starsRead(count);
    std::uint32_t raSteps = 0;
    for (std::size_t k = 0; k < count; ++k) {
        raSteps += ReadU32(raColumn + 4 * k); // modulo 2^32, as written
        const double ra = raSteps * kRaStep;
        const double dec = static_cast<std::int32_t>(ReadU32(decColumn + 4 * k)) * kDecStep;
        const double cosDec = std::cos(dec);
        FaintStar& s = starsRead[k];
        s.x = static_cast<float>(cosDec * std::cos(ra));
        s.y = static_cast<float>(cosDec * std::sin(ra));
        s.z = static_cast<float>(std::sin(dec));
        s.ra = static_cast<float>(ra);
        s.dec = static_cast<float>(dec);
        s.mag = static_cast<float>(magColumn[k] / 20.0 - 2.0);
        s.bv = static_cast<float>(bvColumn[k] / 32.0 - 0.5);
        s.colourClass = classColumn[k];
        s.hip = ReadU32(hipColumn + 4 * k);
    }
    return starsRead;
}

std::vector<FaintStar> LoadFaintStars()
{
    return ReadFaintStars(InflateResource(kName));
}
