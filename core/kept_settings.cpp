#include "core/kept_settings.h"

#include "core/vocabulary.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <system_error>

namespace {
// The kinds of value a key holds.
enum class Kind { Truth, Number, Whole, Small, Text, Zone, Speech };

// One kept value: its section and name in the file, its kind, its range (numbers; for texts the
// most bytes) and where it lives in the record.
struct Field {
    const char* section;
    std::string name;
    Kind kind;
    double low = 0.0;
    double high = 0.0;
    std::function<void*(KeptSettings&)> at;

    std::string key() const { return std::string(section) + "." + name; }
};

// The file's names of the rows of the object-class list, in their order (ASCII, no blanks).
constexpr std::array<const char*, kObjectClassCount> kObjectClassKeys = {
    "merkur", "venus", "mars", "jupiter", "saturn", "uranus", "neptun", "sonne", "mond", "pluto", "ceres",
    "nebel_haufen", "nebel_bezeichnung"};

template <typename T, typename Get>
std::function<void*(KeptSettings&)> Member(Get get)
{
    return [get](KeptSettings& kept) -> void* { return static_cast<T*>(&get(kept)); };
}

#define KEPT(type, expression) Member<type>([](KeptSettings & k) -> type& { return expression; })

// Every kept value, in the order of the file. The ranges are those the commands keep to (the
// centre is never reduced, so only a bound far beyond any pan is set).
const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = [] {
        constexpr double kCentreBound = 1.0e6;
        std::vector<Field> list{
            {"Ansicht", "mitte_ra", Kind::Number, -kCentreBound, kCentreBound, KEPT(double, k.state.centreRa)},
            {"Ansicht", "mitte_dekl", Kind::Number, -kCentreBound, kCentreBound, KEPT(double, k.state.centreDec)},
            {"Ansicht", "zoom", Kind::Number, 0.5, 11.6375, KEPT(double, k.state.zoom)},
            {"Ansicht", "seitenleiste", Kind::Truth, 0, 0, KEPT(bool, k.state.sidePanelVisible)},
            {"Ansicht", "nachtmodus", Kind::Truth, 0, 0, KEPT(bool, k.nightMode)},
            {"Ansicht", "karte_folgt_zeiger", Kind::Truth, 0, 0, KEPT(bool, k.followPointer)},
            {"Sterne", "grenze", Kind::Number, 0.0, 1000.0, KEPT(double, k.state.magLimit)},
            {"Sterne", "groesse", Kind::Whole, 1, 19, Member<double>([](KeptSettings& k) -> double& { return k.state.starSizeDivisor; })},
            {"Sterne", "farbig", Kind::Truth, 0, 0, KEPT(bool, k.state.colouredStars)},
            {"Sterne", "fein", Kind::Truth, 0, 0, KEPT(bool, k.state.fineDrawing)},
            {"Sterne", "beschriftung", Kind::Small, 0, 2, KEPT(std::uint8_t, k.state.starLabelMode)},
            {"Sterne", "informationen", Kind::Truth, 0, 0, KEPT(bool, k.state.showStarInfo)},
            {"Sterne", "schwache", Kind::Truth, 0, 0, KEPT(bool, k.state.faintStars)},
            {"Ebenen", "sternbildlinien", Kind::Truth, 0, 0, KEPT(bool, k.state.showConstellationLines)},
            {"Ebenen", "sternbildgrenzen", Kind::Truth, 0, 0, KEPT(bool, k.state.showBoundaries)},
            {"Ebenen", "sternbildnamen", Kind::Small, 0, 3, KEPT(std::uint8_t, k.state.constellationNameMode)},
            {"Ebenen", "netz", Kind::Truth, 0, 0, KEPT(bool, k.state.showGrid)},
            {"Ebenen", "ekliptik", Kind::Truth, 0, 0, KEPT(bool, k.state.showEcliptic)},
            {"Ebenen", "tierkreis", Kind::Truth, 0, 0, KEPT(bool, k.state.showZodiac)},
            {"Ebenen", "fruehlingspunkt", Kind::Truth, 0, 0, KEPT(bool, k.state.showEquinox)},
            {"Ebenen", "milchstrasse", Kind::Truth, 0, 0, KEPT(bool, k.state.showMilkyWay)},
            {"Ebenen", "ngc_ic", Kind::Truth, 0, 0, KEPT(bool, k.state.showNgcIc)},
            {"Ebenen", "deep_sky_grenze", Kind::Number, 0.0, 30.0, KEPT(double, k.state.deepSkyMagLimit)},
            {"Ebenen", "genaue_oerter", Kind::Truth, 0, 0, KEPT(bool, k.state.precisePositions)},
            {"Jahr", "jahr", Kind::Whole, -100000, 100000, KEPT(std::int32_t, k.state.chartYear)},
            {"Jahr", "im_jahr", Kind::Truth, 0, 0, KEPT(bool, k.yearShown)},
            {"Ort", "gesetzt", Kind::Truth, 0, 0, KEPT(bool, k.state.observer.located)},
            {"Ort", "name", Kind::Text, 0, 200, KEPT(std::string, k.state.observer.placeName)},
            {"Ort", "zone", Kind::Zone, 0, 64, KEPT(std::string, k.state.observer.zoneId)},
            {"Ort", "breite", Kind::Number, -90.0, 90.0, KEPT(double, k.state.observer.latitude)},
            {"Ort", "laenge", Kind::Number, -180.0, 180.0, KEPT(double, k.state.observer.longitude)},
            {"Ort", "zonenzeit", Kind::Truth, 0, 0, KEPT(bool, k.state.observer.trueTime)},
            {"Ort", "horizont", Kind::Truth, 0, 0, KEPT(bool, k.state.observer.showHorizon)},
            {"Ort", "zenit_folgen", Kind::Truth, 0, 0, KEPT(bool, k.state.observer.followZenith)},
            {"Programm", "sprache", Kind::Speech, 0, 0, KEPT(Language, k.language)},
        };
        for (std::size_t i = 0; i < kObjectClassCount; ++i)
            list.push_back({"Objekte", kObjectClassKeys[i], Kind::Truth, 0, 0,
                            Member<bool>([i](KeptSettings& k) -> bool& { return k.state.objectClassShown[i]; })});
        return list;
    }();
    return fields;
}
#undef KEPT

// The star size is kept as a double in the state but counts in whole steps.
double& AsDouble(void* p) { return *static_cast<double*>(p); }

std::string NumberText(double value)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Well-formed UTF-8 without control characters (tab allowed).
bool IsPlainUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        int more = 0;
        std::uint32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and beyond U+10FFFF.
        if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

bool ReadDouble(std::string_view text, double& value)
{
    if (text.empty())
        return false;
    // Only a sign, digits and a point may begin it (from_chars would also take "inf" and "nan").
    const char first = text.front();
    if (!(first == '-' || first == '.' || (first >= '0' && first <= '9')))
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ReadWhole(std::string_view text, long long& value)
{
    if (text.empty())
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool IsZoneId(std::string_view text)
{
    for (char c : text) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'
                             || c == '_' || c == '-' || c == '+';
        if (!allowed)
            return false;
    }
    return text.find("..") == std::string_view::npos;
}

// Takes `text` as the value of `field` into `kept`; false when it is none of its kind or out of
// range (the record is then unchanged).
bool TakeValue(const Field& field, std::string_view text, KeptSettings& kept)
{
    void* target = field.at(kept);
    switch (field.kind) {
    case Kind::Truth:
        if (text == "ja" || text == "nein") {
            *static_cast<bool*>(target) = text == "ja";
            return true;
        }
        return false;
    case Kind::Number: {
        double value = 0.0;
        if (!ReadDouble(text, value) || value < field.low || value > field.high)
            return false;
        AsDouble(target) = value;
        return true;
    }
    case Kind::Whole:
    case Kind::Small: {
        long long value = 0;
        if (!ReadWhole(text, value) || static_cast<double>(value) < field.low || static_cast<double>(value) > field.high)
            return false;
        if (field.kind == Kind::Small)
            *static_cast<std::uint8_t*>(target) = static_cast<std::uint8_t>(value);
        else if (field.name == "groesse")
            AsDouble(target) = static_cast<double>(value);
        else
            *static_cast<std::int32_t*>(target) = static_cast<std::int32_t>(value);
        return true;
    }
    case Kind::Text:
    case Kind::Zone:
        if (text.size() > static_cast<std::size_t>(field.high) || (field.kind == Kind::Zone && !IsZoneId(text))
            || text.find_first_of("\t\r") != std::string_view::npos)
            return false;
        *static_cast<std::string*>(target) = std::string(text);
        return true;
    case Kind::Speech:
        if (text == "de" || text == "en") {
            *static_cast<Language*>(target) = text == "en" ? Language::English : Language::German;
            return true;
        }
        return false;
    }
    return false;
}

std::string ValueText(const Field& field, KeptSettings& kept)
{
    void* source = field.at(kept);
    switch (field.kind) {
    case Kind::Truth:
        return *static_cast<bool*>(source) ? "ja" : "nein";
    case Kind::Number:
        return NumberText(AsDouble(source));
    case Kind::Whole:
        if (field.name == "groesse")
            return std::to_string(static_cast<long long>(AsDouble(source)));
        return std::to_string(*static_cast<std::int32_t*>(source));
    case Kind::Small:
        return std::to_string(*static_cast<std::uint8_t*>(source));
    case Kind::Text:
    case Kind::Zone:
        return *static_cast<std::string*>(source);
    case Kind::Speech:
        return *static_cast<Language*>(source) == Language::English ? "en" : "de";
    }
    return {};
}

// Copies the value of `field` from one record to the other.
void CopyValue(const Field& field, KeptSettings& from, KeptSettings& to)
{
    void* source = field.at(from);
    void* target = field.at(to);
    switch (field.kind) {
    case Kind::Truth:
        *static_cast<bool*>(target) = *static_cast<bool*>(source);
        break;
    case Kind::Number:
        AsDouble(target) = AsDouble(source);
        break;
    case Kind::Whole:
        if (field.name == "groesse")
            AsDouble(target) = AsDouble(source);
        else
            *static_cast<std::int32_t*>(target) = *static_cast<std::int32_t*>(source);
        break;
    case Kind::Small:
        *static_cast<std::uint8_t*>(target) = *static_cast<std::uint8_t*>(source);
        break;
    case Kind::Text:
    case Kind::Zone:
        *static_cast<std::string*>(target) = *static_cast<std::string*>(source);
        break;
    case Kind::Speech:
        *static_cast<Language*>(target) = *static_cast<Language*>(source);
        break;
    }
}

SettingsReading NotUsable(std::string problem)
{
    SettingsReading reading;
    reading.usable = false;
    reading.problem = std::move(problem);
    return reading;
}
} // namespace

KeptSettings KeepSettingsOf(const ChartState& state, Language language, bool nightMode, bool followPointer)
{
    KeptSettings kept;
    kept.state = state;
    kept.language = language;
    kept.nightMode = nightMode;
    kept.followPointer = followPointer;
    kept.yearShown = state.precessionOn;
    return kept;
}

void ApplyKeptSettings(const KeptSettings& kept, ChartState& state)
{
    // Every value of the table that lives in the state, copied through the table itself, so
    // that nothing kept is forgotten here.
    KeptSettings from = kept;
    KeptSettings to;
    to.state = state;
    for (const Field& field : Fields())
        CopyValue(field, from, to);
    state = to.state;
    state.precessionOn = kept.yearShown;
}

std::string SettingsText(const KeptSettings& kept)
{
    KeptSettings copy = kept;
    std::string text = "# Sternkarte: gemerkte Einstellungen\n"
                       "# Eine Zeile je Wert (Schlüssel = Wert); Unbekanntes wird übergangen.\n"
                       "[Sternkarte]\nversion = " + std::to_string(kSettingsVersion) + "\n";
    std::string section;
    for (const Field& field : Fields()) {
        if (section != field.section) {
            section = field.section;
            text += "[" + section + "]\n";
        }
        text += field.name + " = " + ValueText(field, copy) + "\n";
    }
    return text;
}

SettingsReading ReadSettingsText(std::string_view text)
{
    if (text.size() > kSettingsTextLimit)
        return NotUsable(Wording("Settings", "Die Datei ist zu groß."));
    if (text.find('\0') != std::string_view::npos || !IsPlainUtf8(text))
        return NotUsable(Wording("Settings", "Die Datei ist kein lesbarer Text."));

    std::map<std::string, const Field*> byKey;
    for (const Field& field : Fields())
        byKey[field.key()] = &field;

    SettingsReading reading;
    std::map<std::string, bool> seen;
    std::string section;
    bool versionRead = false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        // A last line without its line end is cut short: it counts as missing.
        if (end == std::string_view::npos)
            break;
        const std::string_view line = Trimmed(text.substr(begin, end - begin));
        begin = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3)
                return NotUsable(Wording("Settings", "Die Datei hat nicht die Form der Einstellungen."));
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return NotUsable(Wording("Settings", "Die Datei hat nicht die Form der Einstellungen."));
        const std::string name(Trimmed(line.substr(0, equals)));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (section == "Sternkarte" && name == "version") {
            long long version = 0;
            if (!ReadWhole(value, version))
                return NotUsable(Wording("Settings", "Die Versionsnummer der Datei ist unlesbar."));
            if (version != kSettingsVersion)
                return NotUsable(Filled(Wording("Settings", "Die Datei hat die unbekannte Version %1."),
                                        {std::to_string(version)}));
            versionRead = true;
            continue;
        }
        if (!versionRead)
            continue; // read only under a known version (checked below)
        const std::string key = section + "." + name;
        const auto known = byKey.find(key);
        if (known == byKey.end())
            continue;
        seen[key] = TakeValue(*known->second, value, reading.settings);
    }
    if (!versionRead)
        return NotUsable(Wording("Settings", "Der Datei fehlt die Versionsnummer."));
    for (const Field& field : Fields()) {
        const auto found = seen.find(field.key());
        if (found == seen.end() || !found->second)
            reading.fellBack.push_back(field.key());
    }
    reading.usable = true;
    return reading;
}

bool SameKeptValues(const KeptSettings& a, const KeptSettings& b)
{
    KeptSettings left = a;
    KeptSettings right = b;
    for (const Field& field : Fields()) {
        if (ValueText(field, left) != ValueText(field, right))
            return false;
    }
    return true;
}
