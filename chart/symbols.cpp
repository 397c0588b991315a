#include "chart/symbols.h"

#include <cstring>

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

PixelPattern PatternFromArt(const SymbolArt& art)
{
    PixelPattern pattern;
    pattern.height = static_cast<int>(art.rows.size());
    pattern.width = pattern.height > 0 ? static_cast<int>(std::strlen(art.rows[0])) : 0;
    pattern.pixels.assign(static_cast<std::size_t>(pattern.width) * static_cast<std::size_t>(pattern.height), 0u);
    for (int y = 0; y < pattern.height; ++y) {
        const char* row = art.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < pattern.width && row[x] != '\0'; ++x) {
            unsigned argb = 0;
            if (SymbolPaletteColour(row[x], argb))
                pattern.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pattern.width) + x] = argb;
        }
    }
    return pattern;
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
        {Symbol::OpenCluster, {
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
        {Symbol::Nebula, {
            "...W...",
            "..W.W..",
            ".W...W.",
            "W.....W",
            ".W...W.",
            "..W.W..",
            "...W...",
        }},
        // Globular cluster: the dotted ring with a small cross in its middle.
        {Symbol::GlobularCluster, {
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
        {Symbol::Galaxy, {
            "Y...YYYYYY.",
            "Y..YYYY...Y",
            "Y..YYYY...Y",
            ".YYYYYY..YY",
        }},
        // Sun: a yellow eight-rayed sun with a light grey core.
        {Symbol::Sun, {
            "........Y........",
            "........Y........",
            "..Y.....Y.....Y..",
            "...Y....Y....Y...",
            "....Y.......Y....",
            "......YYYYY......",
            ".....YsssssY.....",
            ".....YsssssY.....",
            "YYYY.YsssssY.YYYY",
            ".....YsssssY.....",
            ".....YsssssY.....",
            "......YYYYY......",
            "....Y.......Y....",
            "...Y....Y....Y...",
            "..Y.....Y.....Y..",
            "........Y........",
            "........Y........",
        }},
        // Mercury (also Pluto and Ceres): a grey disc with a white highlight at the upper right.
        // The 8 x 8 planets are discs 6 pixels across with darker grey at their four diagonal edges.
        {Symbol::SmallPlanet, {
            "........",
            "..GssG..",
            ".GsssWG.",
            ".ssssWW.",
            ".ssssss.",
            ".GssssG.",
            "..GssG..",
            "........",
        }},
        // Venus: chequered white and yellow.
        {Symbol::Venus, {
            "........",
            "..GWYG..",
            ".GWYWYG.",
            ".WYWYWY.",
            ".YWYWYW.",
            ".GYWYWG.",
            "..GYWG..",
            "........",
        }},
        // Mars: red and olive with a white cap at the top.
        {Symbol::Mars, {
            "........",
            "..GWWG..",
            ".GRWWRG.",
            ".RRRooR.",
            ".RooRRR.",
            ".GRRoRG.",
            "..GRRG..",
            "........",
        }},
        // Jupiter: yellow with grey bands and a red spot.
        {Symbol::Jupiter, {
            "........",
            "..GYYG..",
            ".GGGGGG.",
            ".YYYYYY.",
            ".YYRRYY.",
            ".GGGGGG.",
            "..GYYG..",
            "........",
        }},
        // Saturn: a yellow disc with its ring, a white slanted line, drawn through it.
        {Symbol::Saturn, {
            "..................",
            ".......GYYG.....WW",
            "......GYYYYG.WWW..",
            "......YYYWWWW.....",
            ".....WWWWYYY......",
            "..WWW.GYYYYG......",
            "WW.....GYYG.......",
            "..................",
        }},
        // Uranus: a dark cyan disc with a white highlight.
        {Symbol::Uranus, {
            "........",
            "..GttG..",
            ".GtttWG.",
            ".ttttWt.",
            ".tttttt.",
            ".GttttG.",
            "..GttG..",
            "........",
        }},
        // Neptune: a blue disc with a cyan mark.
        {Symbol::Neptune, {
            "........",
            "..GBBG..",
            ".GBBBBG.",
            ".BBCCBB.",
            ".BBBCBB.",
            ".GBBBBG.",
            "..GBBG..",
            "........",
        }},
        // The Moon's phases 0 to 7, a quarter of a half-turn apart: a white outline with the lit
        // part filled white; the unlit part is black and so lets the sky show through.
        // Moon phase 0: new Moon: the outline only.
        {Symbol::NewMoon, {
            ".....WWWWW.....",
            "...WW.....WW...",
            "..W.........W..",
            ".W...........W.",
            ".W...........W.",
            "W.............W",
            "W.............W",
            "W.............W",
            "W.............W",
            "W.............W",
            ".W...........W.",
            ".W...........W.",
            "..W.........W..",
            "...WW.....WW...",
            ".....WWWWW.....",
        }},
        // Moon phase 1: thin crescent lit on the right.
        {Symbol::WaxingCrescent, {
            ".....WWWWW.....",
            "...WW.....WW...",
            "..W........WW..",
            ".W.........WWW.",
            ".W..........WW.",
            "W...........WWW",
            "W...........WWW",
            "W...........WWW",
            "W...........WWW",
            "W...........WWW",
            ".W..........WW.",
            ".W.........WWW.",
            "..W........WW..",
            "...WW.....WW...",
            ".....WWWWW.....",
        }},
        // Moon phase 2: right half lit.
        {Symbol::FirstQuarter, {
            ".....WWWWW.....",
            "...WW..WWWWW...",
            "..W....WWWWWW..",
            ".W.....WWWWWWW.",
            ".W.....WWWWWWW.",
            "W......WWWWWWWW",
            "W......WWWWWWWW",
            "W......WWWWWWWW",
            "W......WWWWWWWW",
            "W......WWWWWWWW",
            ".W.....WWWWWWW.",
            ".W.....WWWWWWW.",
            "..W....WWWWWW..",
            "...WW..WWWWW...",
            ".....WWWWW.....",
        }},
        // Moon phase 3: gibbous, lit from the right.
        {Symbol::WaxingGibbous, {
            ".....WWWWW.....",
            "...WWWWWWWWW...",
            "..W.WWWWWWWWW..",
            ".W..WWWWWWWWWW.",
            ".W..WWWWWWWWWW.",
            "W..WWWWWWWWWWWW",
            "W..WWWWWWWWWWWW",
            "W..WWWWWWWWWWWW",
            "W..WWWWWWWWWWWW",
            "W..WWWWWWWWWWWW",
            ".W..WWWWWWWWWW.",
            ".W..WWWWWWWWWW.",
            "..W.WWWWWWWWW..",
            "...WWWWWWWWW...",
            ".....WWWWW.....",
        }},
        // Moon phase 4: full Moon.
        {Symbol::FullMoon, {
            ".....WWWWW.....",
            "...WWWWWWWWW...",
            "..WWWWWWWWWWW..",
            ".WWWWWWWWWWWWW.",
            ".WWWWWWWWWWWWW.",
            "WWWWWWWWWWWWWWW",
            "WWWWWWWWWWWWWWW",
            "WWWWWWWWWWWWWWW",
            "WWWWWWWWWWWWWWW",
            "WWWWWWWWWWWWWWW",
            ".WWWWWWWWWWWWW.",
            ".WWWWWWWWWWWWW.",
            "..WWWWWWWWWWW..",
            "...WWWWWWWWW...",
            ".....WWWWW.....",
        }},
        // Moon phase 5: gibbous, lit from the left.
        {Symbol::WaningGibbous, {
            ".....WWWWW.....",
            "...WWWWWWWWW...",
            "..WWWWWWWWW.W..",
            ".WWWWWWWWWW..W.",
            ".WWWWWWWWWW..W.",
            "WWWWWWWWWWWW..W",
            "WWWWWWWWWWWW..W",
            "WWWWWWWWWWWW..W",
            "WWWWWWWWWWWW..W",
            "WWWWWWWWWWWW..W",
            ".WWWWWWWWWW..W.",
            ".WWWWWWWWWW..W.",
            "..WWWWWWWWW.W..",
            "...WWWWWWWWW...",
            ".....WWWWW.....",
        }},
        // Moon phase 6: left half lit.
        {Symbol::LastQuarter, {
            ".....WWWWW.....",
            "...WWWWW..WW...",
            "..WWWWWW....W..",
            ".WWWWWWW.....W.",
            ".WWWWWWW.....W.",
            "WWWWWWWW......W",
            "WWWWWWWW......W",
            "WWWWWWWW......W",
            "WWWWWWWW......W",
            "WWWWWWWW......W",
            ".WWWWWWW.....W.",
            ".WWWWWWW.....W.",
            "..WWWWWW....W..",
            "...WWWWW..WW...",
            ".....WWWWW.....",
        }},
        // Moon phase 7: thin crescent lit on the left.
        {Symbol::WaningCrescent, {
            ".....WWWWW.....",
            "...WW.....WW...",
            "..WW........W..",
            ".WWW.........W.",
            ".WW..........W.",
            "WWW...........W",
            "WWW...........W",
            "WWW...........W",
            "WWW...........W",
            "WWW...........W",
            ".WW..........W.",
            ".WWW.........W.",
            "..WW........W..",
            "...WW.....WW...",
            ".....WWWWW.....",
        }},
    };
    return table;
}

Symbol MoonPhaseSymbol(int phaseStep)
{
    constexpr Symbol kPhases[] = {Symbol::NewMoon,  Symbol::WaxingCrescent, Symbol::FirstQuarter,
                                  Symbol::WaxingGibbous, Symbol::FullMoon, Symbol::WaningGibbous,
                                  Symbol::LastQuarter, Symbol::WaningCrescent};
    return kPhases[((phaseStep % 8) + 8) % 8];
}

const PixelPattern* SymbolPattern(Symbol symbol)
{
    static const std::vector<PixelPattern> patterns = [] {
        std::vector<PixelPattern> built(kSymbolCount);
        for (const SymbolArt& art : SymbolArtTable())
            built[static_cast<std::size_t>(art.symbol)] = PatternFromArt(art);
        return built;
    }();
    const auto index = static_cast<std::size_t>(symbol);
    return index < patterns.size() ? &patterns[index] : nullptr;
}
