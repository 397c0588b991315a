#pragma once
// Every command of the window, once: its handler (a command of the chart's state in core, or a
// member of the window), the object name of its menu item, the menu and caption, the toolbar
// button and hint, the shortcut, whether it carries a check mark and what the mark shows. The
// menus and the toolbar are built from this table; it is the one place that tells which code
// runs for a German caption.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/chart_commands.h"

#include <vector>

class MainWindow;

enum class CheckMark { None, Off, On }; // None: no check mark; Off/On: checkable, as at start

struct Command {
    const char* name;            // the handler's name, also the object name of its menu item
    void (MainWindow::*handler)(); // the window's own handler, or nullptr for a command of the state
    const char* menu;            // "Datei", "Sternkarte", "Einstellungen", "Teleskop", "Hilfe"; nullptr: no menu item
    const char* caption;         // the menu item's caption
    const char* button;          // object name of its toolbar button, or nullptr
    const char* hint;            // the button's tooltip
    QList<QKeySequence> shortcuts; // the first is shown in the menu; empty: none
    CheckMark check = CheckMark::None;
    Change (*stateCommand)(ChartState&) = nullptr; // the command of the chart's state, where handler is nullptr
    bool (*checked)(const MainWindow&) = nullptr;  // what the check mark shows, for a checkable command
};

// The commands in menu order; a row whose name is "-" is a separator of its menu.
const std::vector<Command>& CommandTable();

// The menus of the menu bar, left to right.
const std::vector<const char*>& MenuTitles();

// The command of a menu caption or a button's hint (German, exact); nullptr when there is none.
const Command* CommandByCaption(const QString& caption);
// A caption, hint or menu title of the table as shown, in the language in use (empty for nullptr).
QString CommandText(const char* german);
// The command of a menu item's or a toolbar button's object name; nullptr when there is none.
const Command* CommandByName(const QString& objectName);
const Command* CommandByButton(const QString& buttonName);

// Access keys (Alt + letter): a menu's captions in their order, each with "&" before its key, the
// first letter of the caption that no caption above it in the same list uses (case folded); a
// caption without such a letter gets none. The menu titles are one such list, each menu's
// items another. The captions themselves stay as they are: strip the "&" to compare them.
QStringList WithAccessKeys(const QStringList& captions);
// The caption with "&" before the first occurrence of `key` (case folded); unchanged when the
// caption lacks it or key is null. A "&" of the caption itself is doubled.
QString WithAccessKey(const QString& caption, QChar key);
// The access key of a text made by WithAccessKey (the letter after a single "&"); null when none.
QChar AccessKeyOf(const QString& text);

// The keys of the program as a two-column HTML table (key, what it does), one row per key of
// the table and for the mouse, the texts escaped.
QString KeyListText();
