#pragma once
// The settings file on the disk: where it lives, reading it at start (a file that cannot be read
// is put aside under a new name, never overwritten), and writing it whole (app/file_writer). The
// text itself is core/kept_settings.

#include "core/kept_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>

// $XDG_CONFIG_HOME/sternkarte/einstellungen.ini, or ~/.config/sternkarte/einstellungen.ini when
// XDG_CONFIG_HOME is unset, empty or not an absolute path.
QString SettingsFilePath();

// What was found at the settings file's place at start.
struct SettingsAtStart {
    enum class Found {
        Nothing,   // no file: the start values, nothing kept
        Read,      // settings read (perhaps with refused values, named in fellBack)
        PutAside,  // a file (or anything else) that could not be read, renamed to `asideAs`
        LeftThere, // the same, but it could not be renamed: it stays, and nothing is written over it
    };
    QString path;
    Found found = Found::Nothing;
    KeptSettings settings;
    QStringList fellBack; // the keys of the refused values
    QString problem;      // why the file could not be read (German)
    QString asideAs;      // the new name of a file put aside
    // The one German message for the user about what was found; empty when all went well.
    QString message() const;
    // Whether the settings may be written at `path` (false while an unread file is there).
    bool mayWrite() const { return found != Found::LeftThere; }
};

// Reads the settings at `path`; a file that is not usable is renamed to
// "<name>.unlesbar-JJJJ-MM-TT" (of `today`; "-2", "-3" … added when that name is taken). Only
// regular files are opened (a FIFO or a device is never read), at most kSettingsTextLimit bytes.
// Without `putAside` nothing is renamed (a file not usable is LeftThere): for reading only.
SettingsAtStart ReadSettingsAtStart(const QString& path, const QDate& today, bool putAside = true);

// Writes the settings text of `kept` to `path` whole or not at all, making its folder first.
// Empty on success, otherwise the German reason.
QString WriteSettingsFile(const QString& path, const KeptSettings& kept);
