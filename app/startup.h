#pragma once
// The program's start, apart from main() so that tests can drive it: the application's names
// and language, and the main window on a given set of catalogue streams.

#include "catalogue/catalogues.h"

#include <QString>

#include <functional>
#include <vector>

class QTranslator;
struct StartOptions;

// Names the application "Sternkarte" and makes it speak German, Qt's own texts (calendar,
// message boxes) included, with `qtTexts` holding those texts. No display name is set: Qt would
// append it to the title of every window ("Information — Sternkarte").
void ConfigureApplication(QTranslator& qtTexts);

// Creates the main window on the catalogues of `streams`, shows it and runs `exec` (the event
// loop); gives its result. When a catalogue cannot be read, nothing is shown but the German
// message, through `showFailure`, and the result is 1.
int RunSternkarte(const std::vector<EmbeddedStream>& streams, const std::function<void(const QString&)>& showFailure,
                  const std::function<int()>& exec, const StartOptions& options);

// The whole program: reads the command line, and either renders a chart into a file without a
// window (on the offscreen platform), or answers --help, or opens the window. Gives the exit
// status: 2 for arguments it cannot read, with the German message on stderr and nothing else.
int SternkarteMain(int argc, char** argv);
