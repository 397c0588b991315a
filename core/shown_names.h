#pragma once
// The names of stars as the chart, the information box and the search show them, in the
// language in use. The star catalogue spells them in German: customary German names ("Wega",
// "Beteigeuze", "Barnards Pfeilstern") and the German spellings of the Greek letters ("My", "Ny",
// "Omikron", "Ypsilon"). In English the stars carry their IAU names and the letters their
// English spellings; in German everything stays as the catalogue has it. No Qt; UTF-8.

#include <string>

// The IAU name of a star the catalogue names in German ("Wega" -> "Vega"); any other name as it is.
std::string IauStarName(const std::string& catalogueName);

// A star's proper name as shown: IauStarName in English, the catalogue's name in German.
std::string ShownStarName(const std::string& catalogueName);

// A deep-sky object's catalogue name as shown: in English the Magellanic Clouds by their English
// abbreviations ("KMW" -> "SMC", "GMW" -> "LMC"); every other name, and German, as it is.
std::string ShownDeepSkyName(const std::string& catalogueName);

// A designation or a catalogue name line as shown ("Lyr Alpha,Wega", "Ori My", "Sco Omikron2"):
// in English the Greek letters in English spelling and the proper name after the comma by its
// IAU name ("Lyr Alpha,Vega", "Ori Mu", "Sco Omicron2"); in German unchanged.
std::string ShownStarNameLine(const std::string& nameLine);

// The one name a star goes by in a list or a menu, from its catalogue name line (UTF-8): its
// proper name where it has one, else its designation, both as shown ("Ori Alpha,Beteigeuze" ->
// "Betelgeuse" in English, "Beteigeuze" in German; "Ori Pi3" -> "Ori Pi3").
std::string ShownStarLabel(const std::string& nameLine);
