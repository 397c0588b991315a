#include "chart/symbols.h"

#include <cstring>
#include <unordered_map>

namespace {

struct PaletteEntry {
    char key;
    unsigned rgb;
};

// The 16 standard colours; black ('.') is transparent when drawn.
constexpr PaletteEntry kPalette[] = {
    {'.', 0x000000}, {'m', 0x800000}, {'g', 0x008000}, {'o', 0x808000},
    {'n', 0x000080}, {'p', 0x800080}, {'t', 0x008080}, {'G', 0x808080},
    {'s', 0xC0C0C0}, {'R', 0xFF0000}, {'L', 0x00FF00}, {'Y', 0xFFFF00},
    {'B', 0x0000FF}, {'F', 0xFF00FF}, {'C', 0x00FFFF}, {'W', 0xFFFFFF},
};

QImage ImageFromArt(const SymbolArt& art)
{
    const int height = static_cast<int>(art.rows.size());
    const int width = height > 0 ? static_cast<int>(std::strlen(art.rows[0])) : 0;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0u);
    for (int y = 0; y < height; ++y) {
        const char* row = art.rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<unsigned*>(image.scanLine(y));
        for (int x = 0; x < width && row[x] != '\0'; ++x) {
            unsigned argb = 0;
            if (SymbolPaletteColour(row[x], argb))
                line[x] = argb;
        }
    }
    return image;
}

} // namespace

bool SymbolPaletteColour(char key, unsigned& argb)
{
    for (const PaletteEntry& e : kPalette) {
        if (e.key == key) {
            argb = e.rgb == 0 ? 0u : (0xFF000000u | e.rgb);
            return true;
        }
    }
    return false;
}

const std::vector<SymbolArt>& SymbolArtTable()
{
    static const std::vector<SymbolArt> table{
        // Open cluster: a dotted ring.
        {1150, {
            "...W.W...",
            ".W.....W.",
            ".........",
            "W.......W",
            ".........",
            "W.......W",
            ".........",
            ".W.....W.",
            "...W.W...",
        }},
        // Nebula: a diamond outline.
        {1151, {
            "...W...",
            "..W.W..",
            ".W...W.",
            "W.....W",
            ".W...W.",
            "..W.W..",
            "...W...",
        }},
        // Globular cluster: the dotted ring with a small cross in its middle.
        {1152, {
            "...W.W...",
            ".W.....W.",
            ".........",
            "W...W...W",
            "...WWW...",
            "W...W...W",
            ".........",
            ".W.....W.",
            "...W.W...",
        }},
        // Galaxy: a flat yellow smudge.
        {1153, {
            "Y...YYYYYY.",
            "Y..YYYY...Y",
            "Y..YYYY...Y",
            ".YYYYYY..YY",
        }},
    };
    return table;
}

const QImage& SymbolImage(int resourceNumber)
{
    static const std::unordered_map<int, QImage> images = [] {
        std::unordered_map<int, QImage> built;
        for (const SymbolArt& art : SymbolArtTable())
            built.emplace(art.resourceNumber, ImageFromArt(art));
        return built;
    }();
    static const QImage none;
    const auto it = images.find(resourceNumber);
    return it == images.end() ? none : it->second;
}
