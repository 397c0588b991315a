#include "core/places.h"

#include "core/case_fold.h"
#include "core/wording.h"

const std::vector<Place>& Places()
{
    // Coordinates of the city centres to two decimals (about a kilometre), as in any atlas.
    static const std::vector<Place> places{
        // Germany
        {"Berlin", 52.52, 13.40, "Europe/Berlin"},
        {"Hamburg", 53.55, 9.99, "Europe/Berlin"},
        {WORDING_NOOP("Orte", "München"), 48.14, 11.58, "Europe/Berlin"},
        {WORDING_NOOP("Orte", "Köln"), 50.94, 6.96, "Europe/Berlin"},
        {"Frankfurt am Main", 50.11, 8.68, "Europe/Berlin"},
        {"Stuttgart", 48.78, 9.18, "Europe/Berlin"},
        {"Düsseldorf", 51.23, 6.77, "Europe/Berlin"},
        {"Leipzig", 51.34, 12.37, "Europe/Berlin"},
        {"Dortmund", 51.51, 7.47, "Europe/Berlin"},
        {"Essen", 51.46, 7.01, "Europe/Berlin"},
        {"Bremen", 53.08, 8.80, "Europe/Berlin"},
        {"Dresden", 51.05, 13.74, "Europe/Berlin"},
        {WORDING_NOOP("Orte", "Hannover"), 52.38, 9.73, "Europe/Berlin"},
        {WORDING_NOOP("Orte", "Nürnberg"), 49.45, 11.08, "Europe/Berlin"},
        {"Duisburg", 51.43, 6.76, "Europe/Berlin"},
        {"Bochum", 51.48, 7.22, "Europe/Berlin"},
        {"Wuppertal", 51.26, 7.15, "Europe/Berlin"},
        {"Bielefeld", 52.03, 8.53, "Europe/Berlin"},
        {"Bonn", 50.74, 7.10, "Europe/Berlin"},
        {"Münster", 51.96, 7.63, "Europe/Berlin"},
        {"Mannheim", 49.49, 8.47, "Europe/Berlin"},
        {"Karlsruhe", 49.01, 8.40, "Europe/Berlin"},
        {"Augsburg", 48.37, 10.90, "Europe/Berlin"},
        {"Wiesbaden", 50.08, 8.24, "Europe/Berlin"},
        {"Mainz", 50.00, 8.27, "Europe/Berlin"},
        {"Kiel", 54.32, 10.12, "Europe/Berlin"},
        {"Rostock", 54.09, 12.10, "Europe/Berlin"},
        {"Schwerin", 53.63, 11.40, "Europe/Berlin"},
        {"Potsdam", 52.39, 13.07, "Europe/Berlin"},
        {"Magdeburg", 52.12, 11.63, "Europe/Berlin"},
        {"Erfurt", 50.98, 11.03, "Europe/Berlin"},
        {"Saarbrücken", 49.24, 7.00, "Europe/Berlin"},
        {"Freiburg im Breisgau", 48.00, 7.85, "Europe/Berlin"},
        {"Regensburg", 49.01, 12.10, "Europe/Berlin"},
        {"Flensburg", 54.78, 9.44, "Europe/Berlin"},
        {"Görlitz", 51.15, 14.99, "Europe/Berlin"},
        {"Garmisch-Partenkirchen", 47.49, 11.10, "Europe/Berlin"},
        // Austria
        {WORDING_NOOP("Orte", "Wien"), 48.21, 16.37, "Europe/Vienna"},
        {"Graz", 47.07, 15.44, "Europe/Vienna"},
        {"Linz", 48.31, 14.29, "Europe/Vienna"},
        {"Salzburg", 47.80, 13.04, "Europe/Vienna"},
        {"Innsbruck", 47.27, 11.39, "Europe/Vienna"},
        {"Klagenfurt", 46.62, 14.31, "Europe/Vienna"},
        {"St. Pölten", 48.20, 15.63, "Europe/Vienna"},
        {"Bregenz", 47.50, 9.75, "Europe/Vienna"},
        {"Eisenstadt", 47.85, 16.52, "Europe/Vienna"},
        // Switzerland and Liechtenstein
        {"Bern", 46.95, 7.45, "Europe/Zurich"},
        {WORDING_NOOP("Orte", "Zürich"), 47.38, 8.54, "Europe/Zurich"},
        {WORDING_NOOP("Orte", "Genf"), 46.20, 6.14, "Europe/Zurich"},
        {"Basel", 47.56, 7.59, "Europe/Zurich"},
        {"Lausanne", 46.52, 6.63, "Europe/Zurich"},
        {WORDING_NOOP("Orte", "Luzern"), 47.05, 8.31, "Europe/Zurich"},
        {"St. Gallen", 47.42, 9.38, "Europe/Zurich"},
        {"Lugano", 46.00, 8.95, "Europe/Zurich"},
        {"Vaduz", 47.14, 9.52, "Europe/Vaduz"},
        // Europe
        {WORDING_NOOP("Orte", "Luxemburg"), 49.61, 6.13, "Europe/Luxembourg"},
        {"Amsterdam", 52.37, 4.90, "Europe/Amsterdam"},
        {WORDING_NOOP("Orte", "Brüssel"), 50.85, 4.35, "Europe/Brussels"},
        {"Paris", 48.86, 2.35, "Europe/Paris"},
        {"London", 51.51, -0.13, "Europe/London"},
        {"Greenwich", 51.48, 0.00, "Europe/London"},
        {"Dublin", 53.35, -6.26, "Europe/Dublin"},
        {WORDING_NOOP("Orte", "Kopenhagen"), 55.68, 12.57, "Europe/Copenhagen"},
        {"Oslo", 59.91, 10.75, "Europe/Oslo"},
        {"Tromsø", 69.65, 18.96, "Europe/Oslo"},
        {"Stockholm", 59.33, 18.07, "Europe/Stockholm"},
        {"Helsinki", 60.17, 24.94, "Europe/Helsinki"},
        {"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"},
        {WORDING_NOOP("Orte", "Warschau"), 52.23, 21.01, "Europe/Warsaw"},
        {WORDING_NOOP("Orte", "Prag"), 50.08, 14.44, "Europe/Prague"},
        {"Bratislava", 48.15, 17.11, "Europe/Bratislava"},
        {"Budapest", 47.50, 19.04, "Europe/Budapest"},
        {"Ljubljana", 46.06, 14.51, "Europe/Ljubljana"},
        {"Zagreb", 45.81, 15.98, "Europe/Zagreb"},
        {WORDING_NOOP("Orte", "Rom"), 41.90, 12.50, "Europe/Rome"},
        {WORDING_NOOP("Orte", "Mailand"), 45.46, 9.19, "Europe/Rome"},
        {"Madrid", 40.42, -3.70, "Europe/Madrid"},
        {WORDING_NOOP("Orte", "Lissabon"), 38.72, -9.14, "Europe/Lisbon"},
        {WORDING_NOOP("Orte", "Athen"), 37.98, 23.73, "Europe/Athens"},
        {"Istanbul", 41.01, 28.98, "Europe/Istanbul"},
        {WORDING_NOOP("Orte", "Moskau"), 55.76, 37.62, "Europe/Moscow"},
        {"La Palma (Roque de los Muchachos)", 28.76, -17.89, "Atlantic/Canary"},
        // The rest of the world
        {WORDING_NOOP("Orte", "Kairo"), 30.04, 31.24, "Africa/Cairo"},
        {"Windhoek", -22.56, 17.07, "Africa/Windhoek"},
        {WORDING_NOOP("Orte", "Kapstadt"), -33.92, 18.42, "Africa/Johannesburg"},
        {"New York", 40.71, -74.01, "America/New_York"},
        {"Chicago", 41.88, -87.63, "America/Chicago"},
        {"Denver", 39.74, -104.99, "America/Denver"},
        {"Los Angeles", 34.05, -118.24, "America/Los_Angeles"},
        {"Honolulu", 21.31, -157.86, "Pacific/Honolulu"},
        {WORDING_NOOP("Orte", "Mexiko-Stadt"), 19.43, -99.13, "America/Mexico_City"},
        {"São Paulo", -23.55, -46.63, "America/Sao_Paulo"},
        {"Buenos Aires", -34.60, -58.38, "America/Argentina/Buenos_Aires"},
        {"Santiago de Chile", -33.45, -70.67, "America/Santiago"},
        {WORDING_NOOP("Orte", "Neu-Delhi"), 28.61, 77.21, "Asia/Kolkata"},
        {WORDING_NOOP("Orte", "Peking"), 39.90, 116.41, "Asia/Shanghai"},
        {WORDING_NOOP("Orte", "Singapur"), 1.35, 103.82, "Asia/Singapore"},
        {WORDING_NOOP("Orte", "Tokio"), 35.69, 139.69, "Asia/Tokyo"},
        {"Sydney", -33.87, 151.21, "Australia/Sydney"},
        {"Auckland", -36.85, 174.76, "Pacific/Auckland"},
    };
    return places;
}

int SuggestedPlaceIndex(const std::string& zoneId)
{
    const std::vector<Place>& places = Places();
    for (std::size_t i = 0; i < places.size(); ++i)
        if (zoneId == places[i].zone)
            return static_cast<int>(i);
    return -1;
}

std::string PlaceShownName(const std::string& name) { return Wording("Orte", name.c_str()); }

int PlaceIndexByName(const std::string& name)
{
    const std::string wanted = FoldCase(name);
    const std::vector<Place>& places = Places();
    for (std::size_t i = 0; i < places.size(); ++i)
        if (FoldCase(places[i].name) == wanted || FoldCase(PlaceShownName(places[i].name)) == wanted)
            return static_cast<int>(i);
    return -1;
}
