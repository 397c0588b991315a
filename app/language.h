#pragma once
// The language the program speaks: German unless English is asked for, with `--sprache en` or
// the environment variable STERNKARTE_SPRACHE=en (the option wins), whatever the user's locale.
// English comes from the translation compiled into the program (resources/translations/
// sternkarte_en.ts); German needs none, and Qt's own dialogs then speak German through Qt's
// German translation, as before.

#include "catalogue/catalogues.h"
#include "core/wording.h"

#include <QString>
#include <QStringList>

class QTranslator;

// The language asked for by the arguments (`--sprache X`, `--sprache=X`) or else by
// STERNKARTE_SPRACHE; German when neither names one. False, with the reason in `problem` (in
// the language of the environment variable, which it already switches to, else German), for a value
// other than "de" or "en" (either case). `named`, when given, tells whether either named one (then
// a language kept in the settings does not count).
bool LanguageAskedFor(const QStringList& arguments, Language& language, QString& problem, bool* named = nullptr);

// Makes the program's own texts speak `language`: loads the compiled translation and hands it to
// core's words. Works before the application object exists (for --help and the argument errors).
void UseLanguage(Language language);

// Once the application exists: installs the program's translation and, for German, Qt's German
// texts (message-box buttons, calendar, file dialog) into `qtTexts`; for English, Qt keeps its
// own English. The default locale follows (German, or British English).
void InstallTranslations(QTranslator& qtTexts);

// CatalogueFailureText in the language in use.
QString CatalogueFailureMessage(const CatalogueError& error);

// The text in the language in use, also before the application object exists (the start
// options, their help and errors).
QString Said(const char* context, const char* german);
