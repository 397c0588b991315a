#include "core/shown_names.h"

#include "core/wording.h"

#include <array>
#include <cctype>
#include <string_view>

namespace {
struct NamePair {
    const char* german;
    const char* english;
};

// The stars the catalogue names in German, with their names in the IAU's list of star names
// (IAU Working Group on Star Names, 2016-2022) or, for the nearby stars without one, their
// common English names.
constexpr std::array<NamePair, 17> kStarNames = {{
    {"Arktur", "Arcturus"},          {"Wega", "Vega"},
    {"Kapella", "Capella"},          {"Prokyon", "Procyon"},
    {"Beteigeuze", "Betelgeuse"},    {"Atair", "Altair"},
    {"Kastor", "Castor"},            {"Polarstern", "Polaris"},
    {"Alkyone", "Alcyone"},          {"Alkor", "Alcor"},
    {"Elektra", "Electra"},          {"Granatstern", "Garnet Star"},
    {"Kapteyns Stern", "Kapteyn's Star"}, {"Barnards Pfeilstern", "Barnard's Star"},
    {"Luytens Stern", "Luyten's Star"},   {"Van Maanens Stern", "Van Maanen's Star"},
    {"Teegardens Stern", "Teegarden's Star"},
}};

// The Greek letters whose German spelling differs from the English one.
constexpr std::array<NamePair, 4> kGreekSpellings = {{
    {"My", "Mu"}, {"Ny", "Nu"}, {"Omikron", "Omicron"}, {"Ypsilon", "Upsilon"},
}};

// The designation with each German-spelled letter word (optionally followed by digits) in
// English spelling.
std::string EnglishDesignation(std::string_view designation)
{
    std::string out;
    std::size_t i = 0;
    while (i < designation.size()) {
        if (!std::isalpha(static_cast<unsigned char>(designation[i]))) {
            out += designation[i++];
            continue;
        }
        std::size_t end = i;
        while (end < designation.size() && std::isalpha(static_cast<unsigned char>(designation[end])))
            ++end;
        const std::string_view word = designation.substr(i, end - i);
        std::string_view shown = word;
        for (const NamePair& g : kGreekSpellings)
            if (word == g.german)
                shown = g.english;
        out += shown;
        i = end;
    }
    return out;
}
} // namespace

std::string IauStarName(const std::string& catalogueName)
{
    for (const NamePair& n : kStarNames)
        if (catalogueName == n.german)
            return n.english;
    return catalogueName;
}

std::string ShownStarName(const std::string& catalogueName)
{
    return ShownLanguage() == Language::German ? catalogueName : IauStarName(catalogueName);
}

std::string ShownDeepSkyName(const std::string& catalogueName)
{
    if (ShownLanguage() == Language::German)
        return catalogueName;
    if (catalogueName == "KMW")
        return "SMC";
    if (catalogueName == "GMW")
        return "LMC";
    return catalogueName;
}

std::string ShownStarNameLine(const std::string& nameLine)
{
    if (ShownLanguage() == Language::German)
        return nameLine;
    const std::size_t comma = nameLine.find(',');
    if (comma == std::string::npos)
        return EnglishDesignation(nameLine);
    return EnglishDesignation(std::string_view(nameLine).substr(0, comma)) + ","
        + IauStarName(nameLine.substr(comma + 1));
}

std::string ShownStarLabel(const std::string& nameLine)
{
    const std::string shown = ShownStarNameLine(nameLine);
    const std::size_t comma = shown.find(',');
    std::string name = comma == std::string::npos ? std::string() : shown.substr(comma + 1);
    // A proper name begins with a capital; catalogue numbers ("+5 1668", "(HD 3)") are none.
    const bool proper = !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
    std::string label = proper ? name : shown.substr(0, comma);
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}
