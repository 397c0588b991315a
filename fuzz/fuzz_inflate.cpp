// A damaged catalogue stream: loading the catalogues with one stream replaced by the input must
// either load every list whole or end in CatalogueError, never crash and never leave a
// half-loaded set of lists behind a success. The first byte picks the stream replaced; the
// others are a small sound set of two stars, so each run is quick.
#include "catalogue/catalogues.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
std::string lines(int count, const char* line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(line) + "\r\n";
    return text;
}

struct SoundSet {
    std::vector<std::vector<unsigned char>> packed;
    std::vector<EmbeddedStream> streams;

    SoundSet()
    {
        const std::pair<const char*, std::string> texts[] = {
            {"star1", lines(4, "0.5")},  {"star2", lines(4, "0.25")}, {"star3", lines(2, "Ori Alpha")},
            {"star4", lines(5, "1")},    {"star5", lines(5, "Ori")},  {"star6", lines(18, "x")},
            {"zstar0", lines(8, "1")}};
        packed.reserve(7);
        for (const auto& [name, text] : texts) {
            uLongf size = compressBound(text.size());
            std::vector<unsigned char> out(size);
            compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(), 9);
            out.resize(size);
            packed.push_back(out);
            streams.push_back({name, packed.back().data(), packed.back().size(), text.size()});
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const SoundSet sound;
    std::vector<EmbeddedStream> streams = sound.streams;
    EmbeddedStream& replaced = streams[data[0] % streams.size()];
    replaced.data = data + 1;
    replaced.size = size - 1;
    replaced.inflatedSize = 0;
    CatalogueLists lists;
    try {
        LoadStartupCatalogues(lists, streams);
    } catch (const CatalogueError&) {
        return 0;
    }
    if (lists.starPositionText.size() != 4 * lists.starNames.size() || lists.deepSkyList.size() % 5 != 0
        || lists.constellationList.size() % 5 != 0 || lists.constellationLines.size() % 2 != 0
        || lists.constellationBoundaries.size() % 2 != 0 || lists.starNames.empty())
        std::abort();
    return 0;
}
