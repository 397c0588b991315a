#pragma once
// The numbers every star of the star catalogue is found by (catalogue "starids", one line a
// star in the star catalogue's order): the star's name line, then its Flamsteed number with
// the constellation's abbreviation, Hipparcos and HD number, separated by ";"
// ("Cyg Alpha,Deneb;50 Cyg;HIP 102098;HD 197345"). Read the first time they are asked for.
// No Qt here.

#include <string>
#include <vector>

// The lines of the built-in star numbers, inflated once on the first call (thread safe).
// Throws CatalogueError when the catalogue cannot be inflated.
const std::vector<std::string>& BuiltInStarIdentifierLines();

// One line taken apart: the name line and the numbers in their order.
struct StarIdentifiers {
    std::string nameLine;
    std::vector<std::string> numbers; // "50 Cyg", "HIP 102098", "HD 197345"
};
StarIdentifiers ParseStarIdentifiers(const std::string& line);

// The numbers of the built-in star of this name line (Windows-1252, as the catalogue has it);
// none for a name line the catalogue does not hold or when it cannot be read.
std::vector<std::string> BuiltInStarNumbers(const std::string& nameLine);
