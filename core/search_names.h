#pragma once
// The names the search knows besides the catalogue text: the spellings of the Greek letters,
// the Latin genitives of the constellations, the NGC and IC numbers of the Messier objects, the
// common German and English names of deep-sky objects and the English names of the stars the
// catalogue names in German. No Qt; UTF-8.

#include <string_view>

// The Greek letter a word spells, as the star catalogue writes it ("Alpha" .. "Omega" in German
// spelling: "My", "Ny", "Omikron", "Ypsilon"): the German, English and Latin spellings, the
// three-letter abbreviations of the Bright Star Catalogue ("alf", "bet", "ksi", ...) and the
// Greek small letter itself ("α"), all already folded (lower case). Empty for any other word.
std::string_view GreekLetterCatalogueName(std::string_view foldedWord);

// The Latin genitive of a constellation ("Ori" -> "Orionis"), by IAU abbreviation as the
// constellation list writes it; empty for an unknown abbreviation.
std::string_view ConstellationGenitive(std::string_view abbreviation);

// A name the catalogue text does not hold, and the catalogue name it stands for.
struct SearchAlias {
    const char* alias;  // what a user types: "Orionnebel", "NGC 1976", "Betelgeuse"
    const char* name;   // the deep-sky object's catalogue name ("M 42") or the star's proper name
};

// The NGC and IC numbers of the deep-sky objects of the catalogue ("NGC 1976" -> "M 42") and
// their common German and English names ("Orionnebel", "Orion Nebula" -> "M 42").
const SearchAlias* DeepSkyAliases(std::size_t& count);

// English and IAU names of stars the catalogue names in German ("Betelgeuse" -> "Beteigeuze").
const SearchAlias* StarAliases(std::size_t& count);

// The English common name of a deep-sky object of the catalogue, by its catalogue name ("M 42" ->
// "Orion Nebula"); empty for one without.
std::string_view EnglishDeepSkyName(std::string_view catalogueName);
