#pragma once
// The places the observer can choose from: the capitals and large cities of Germany, Austria
// and Switzerland and some more around the world, each with its latitude, longitude and IANA
// time zone. No Qt; names UTF-8.

#include <string>
#include <vector>

struct Place {
    const char* name;     // German name
    double latitude;      // degrees, north positive (city centre, two decimals)
    double longitude;     // degrees, east positive
    const char* zone;     // IANA time zone
};

// The list in the order the dialog shows it. The first place of each zone is the one the
// program suggests for that zone.
const std::vector<Place>& Places();

// Index of the suggested place for the computer's time zone (the first place of the list in
// that zone), or -1 when no place of the list lies in it.
int SuggestedPlaceIndex(const std::string& zoneId);

// A place's name as shown in the language in use: the German name, or in English the English
// one where English has its own ("München" -> "Munich", "Brüssel" -> "Brussels").
std::string PlaceShownName(const std::string& name);

// Index of the place of that name (German, or as shown), ignoring the case of its letters (ASCII
// and Latin-1, the umlauts too) whatever the locale, or -1.
int PlaceIndexByName(const std::string& name);
