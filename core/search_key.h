#pragma once
// The form in which the search compares what people type with the names it knows. No Qt; UTF-8.

#include <string>

// The text as the search compares it: lower case, accents dropped from Latin letters
// ("Beteigeuze" and "BETEIGEUZE" fold alike, "Phönix" to "phonix"), ß as "ss".
std::string FoldForSearch(const std::string& text);

// Whether the entry contains the query, both folded; an empty query matches everything.
bool MatchesSearch(const std::string& entry, const std::string& query);

// The form in which the search compares names: FoldForSearch; capital Greek letters as small
// ones; "ae", "oe", "ue" as the vowel alone, so that "Baer" meets "Bär" and "Phoenix" meets
// "Phönix"; apostrophes dropped; hyphens, points, commas and underscores as blanks; one blank
// between letters and digits ("M42" -> "m 42", "ngc1976" -> "ngc 1976"); runs of blanks as one
// and none at the ends.
std::string SearchKey(const std::string& text);
