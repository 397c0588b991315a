#pragma once
// What the deep-sky catalogue does not hold: for each of its objects the finer kind, the apparent
// size and the other names it goes by. No Qt; texts UTF-8.

#include <string>
#include <string_view>
#include <vector>

struct DeepSkyFacts {
    std::string kind;             // German: "Kugelsternhaufen", "Spiralgalaxie", ...
    double majorArcmin = 0.0;     // apparent size, arc minutes; 0 where none is published
    double minorArcmin = 0.0;     // the smaller axis (equal to majorArcmin for a round object)
    std::vector<std::string> otherNames; // NGC or IC number, then English and (in German) German names
};

// The facts of the object the catalogue names `catalogueName` ("M 42", "104", "KMW", ...);
// false for a name the table does not hold.
bool DeepSkyFactsOf(std::string_view catalogueName, DeepSkyFacts& facts);

// The German kind of a catalogue type code (1 galaxy, 2 globular cluster, 3 nebula, 4 open
// cluster); "Objekt" for any other code.
const char* DeepSkyKindOfType(int typeCode);
