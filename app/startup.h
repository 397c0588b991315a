#pragma once
// The program's start, apart from main() so that tests can drive it: the application's names
// and language, and the main window on a given set of catalogue streams.

#include "catalogue/catalogues.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTranslator;
struct StartOptions;
struct SettingsAtStart;

// Names the application "Sternkarte" and makes it speak German, Qt's own texts (calendar,
// message boxes) included, with `qtTexts` holding those texts. No display name is set: Qt would
// append it to the title of every window ("Information — Sternkarte").
void ConfigureApplication(QTranslator& qtTexts);

// The program keeps no settings, but Qt's own file dialog writes its last folders into the
// user's settings (~/.config/QtProject.conf): the user's settings folder is moved to a
// temporary folder, removed when the program ends. Called by ConfigureApplication. A start
// that is killed cannot remove its folder: each folder names its process in a file "pid", and
// every start first removes the folders of this user whose process is gone.
void KeepQtSettingsOutOfHome();

// Removes from `folder` the settings folders ("sternkarte-XXXXXX") of earlier starts of this
// user that are over: their process is gone, or, for a folder without "pid", older than a
// minute. Never follows a link, never touches another user's folder. Gives how many it removed.
int RemoveStaleSettingsFolders(const QString& folder);

// Whether the font shows the interface's letters (A, ä) with glyphs of its own: with no font
// installed, or none that fontconfig finds, Qt's default font has none and draws empty boxes.
bool ShowsInterfaceText(const QFont& font);

// Menus, buttons and fields draw with the chart's font, as the chart does, when the
// application's font cannot show the interface's text; otherwise the font stays Qt's choice.
void ChooseInterfaceFont();

// The window's place at start: its wanted size, shrunk to the screen's available area where that
// is smaller (not below `minimum`), centred there, and never above or left of the area, so that
// the menu bar stays in reach. `frame` is what the window manager adds around it.
QRect FittedWindowGeometry(const QSize& wanted, const QSize& minimum, const QRect& available,
                           const QMargins& frame = QMargins());

// Creates the main window on the catalogues of `streams`, shows it and runs `exec` (the event
// loop); gives its result. When a catalogue cannot be read, nothing is shown but the German
// message, through `showFailure`, and the result is 1. The window is fitted into its screen.
// With `settings` (what was found at the settings file's place) the window keeps its settings
// there (SettingsKeeper); without, it keeps none.
int RunSternkarte(const std::vector<EmbeddedStream>& streams, const std::function<void(const QString&)>& showFailure,
                  const std::function<int()>& exec, const StartOptions& options,
                  const SettingsAtStart* settings = nullptr);

// The whole program: reads the command line, and either renders a chart into a file without a
// window (on the offscreen platform), or answers --help, or opens the window. Gives the exit
// status: 2 for arguments it cannot read, with the German message on stderr and nothing else.
int SternkarteMain(int argc, char** argv);
