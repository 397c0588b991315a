#pragma once
// The start options: start values for the window, or a chart rendered into a file without one.
//   sternkarte [--render FILE] [--size WxH] [--scale S] [--date YYYY-MM-DD] [--time HH:MM]
//              [--centre RA,DEC|zenit] [--zoom Z] [--mag M] [--year Y] [--show LIST] [--paper] [--caption] [--fein] [--vereinfacht]
//              [--ort LAT,LON|PLACE] [--zone ZONE]
//   sternkarte --ephemeride NAME... [--date ...] [--time ...] [--ort ...] [--zone ...] [--jahr J] [--vereinfacht]

#include "core/chart_state.h"
#include "core/kept_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

struct StartOptions {
    QString renderFile;                // empty: open the window
    int width = 986;                   // --size, chart pixels of the rendered file
    int height = 694;
    double scale = 1.0;                // --scale, pixels per chart pixel of a PNG
    std::optional<QDate> date;         // --date, the chart date (a day; read in the program's calendar)
    std::optional<QTime> time;         // --time, the clock's hour and minute for the chart instant
    std::optional<double> centreRaHours;
    std::optional<double> centreDecDegrees;
    std::optional<double> zoom;
    std::optional<double> magLimit;
    std::optional<int> year;           // --year: the chart year, precession on
    std::optional<QStringList> show;   // --show: layer keys
    bool paper = false;
    bool caption = false;    // --caption: the caption line above the chart of the file
    bool fine = false;                 // --fein: stars as smooth discs sized by brightness
    bool precise = false;              // --genau: accepted; the exact places are the default anyway
    bool simpleOrbits = false;         // --vereinfacht: the simple models of the bodies ("Vereinfachte Bahnen")
    bool deep = false;                 // --tief: the faint stars to 10.5 mag
    std::optional<ObserverSettings> observer; // --ort (with --zone: its zone id): a confirmed location, true time on
    bool centreOnZenith = false;       // --centre zenit
    bool ephemeris = false;            // --ephemeride: the table of the objects named, no window
    QStringList ephemerisNames;        // the remaining arguments, one object each
    // Settings kept between runs: --ohne-einstellungen (the window neither reads nor writes them),
    // --einstellungen (--render and --ephemeride start from them, reading only), and the settings
    // so read, put into the state first by ApplyStartOptions.
    bool withoutSettings = false;
    bool withSettings = false;
    std::optional<KeptSettings> kept;
};

enum class StartCommand { Run, Help, Version, Error };

// Reads the arguments (the program's name first, as in argv). On Error `message` says in German
// what is wrong with which argument.
StartCommand ParseStartOptions(const QStringList& arguments, StartOptions& options, QString& message);

// The arguments as text; false, with the German reason in `message`, when one of them holds bytes
// that are no text in the locale's encoding (Qt would put another name in their place).
bool ReadArguments(int argc, const char* const* argv, QStringList& arguments, QString& message);

// QCommandLineParser's English reason for a command line it cannot read, in the program's words:
// German (or English on request, the same sentences translated); a reason it does not know
// becomes one of the program's sentences too, never Qt's own.
QString GermanParserError(const QString& errorText);

// The German help text: every option and the layer keys of --show.
QString StartOptionsHelp();

// The layer keys of --show with what each shows, in the order the help lists them.
const std::vector<std::pair<const char*, const char*>>& LayerKeys();

// Puts the options' start values into a chart state: centre, zoom, faintest star, date, year,
// the fine drawing of --fein, the simple models of --vereinfacht, the faint stars of --tief,
// the observer of --ort (located, true time on) and the layers of --show (all other layers
// off). Leaves everything else as it is; the zenith of --centre zenit needs the instant and is
// the caller's.
void ApplyStartOptions(const StartOptions& options, ChartState& state);
