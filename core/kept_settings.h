#pragma once
// The settings the program keeps between runs when asked to ("Einstellungen merken"), and their
// file: plain UTF-8 text in the manner of an INI file, with a version number. No Qt.
//
// The text (written by SettingsText, read by ReadSettingsText):
//
//   # Sternkarte: gemerkte Einstellungen
//   [Sternkarte]
//   version = 1
//   [Ansicht]
//   mitte_ra = 83.8          (degrees, the chart's centre)
//   ...
//
// One "key = value" a line, grouped under "[Section]" headers; a key is known by its section and
// name ("Ansicht.zoom"). Lines starting with "#" or ";" and blank lines are comments. Truth values
// are "ja" or "nein", numbers are written with a point and as many digits as give the same number
// back. Every key, its range and its start value are in the table of kept_settings.cpp (and the
// README's section on settings).
//
// Reading: keys the program does not know are passed over (a newer program's, a user's own); a
// known key whose value is no value of its kind, not finite or out of its range keeps its start
// value and is named in the reading. A text without the version line, of another version, larger
// than kSettingsTextLimit, not UTF-8 or holding a NUL or a line without "=" is not usable as a
// whole: the caller keeps that file aside and starts from the start values.

#include "core/chart_state.h"
#include "core/wording.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The version this program writes and reads.
constexpr int kSettingsVersion = 1;
// The longest settings text read, in bytes (a written one is about 2 KB).
constexpr std::size_t kSettingsTextLimit = 64 * 1024;

// What is kept: the kept parts of the chart's state (KeepSettingsOf and ApplyKeptSettings name
// them), the language and the window's own switches.
struct KeptSettings {
    ChartState state;
    Language language = Language::German;
    bool nightMode = false;
    bool followPointer = false;   // "Karte folgt dem Zeiger"
    bool yearShown = false;       // the year field's check box "im Jahr" (with state.chartYear)
};

// The kept values as they stand now.
KeptSettings KeepSettingsOf(const ChartState& state, Language language, bool nightMode, bool followPointer);

// Puts the kept parts of `kept.state` into `state` and leaves the rest (date, animation, mount)
// as it is.
void ApplyKeptSettings(const KeptSettings& kept, ChartState& state);

// The settings text of `kept`, as described above.
std::string SettingsText(const KeptSettings& kept);

struct SettingsReading {
    bool usable = false;                 // false: the text as a whole cannot be read
    std::string problem;                 // why not (German words for the message), when not usable
    KeptSettings settings;               // start values where nothing usable was read
    std::vector<std::string> fellBack;   // the keys ("Sterne.grenze") whose values were refused
};

// Reads a settings text; see above.
SettingsReading ReadSettingsText(std::string_view text);

// Whether two kept records hold the same kept values (for the round trip).
bool SameKeptValues(const KeptSettings& a, const KeptSettings& b);
