#pragma once
// The words the program shows, in the language the user asked for. The program speaks German;
// core/ and chart/ write each text as Wording("<where it is shown>", "<German text>"), and the
// window installs a translator at start when English is asked for. Texts assembled from pieces
// are translated as whole phrases with %1, %2 … in them (Filled), since English puts the pieces
// in another order. No Qt; texts UTF-8.

#include <initializer_list>
#include <iterator>
#include <string>

enum class Language { German, English };

// Gives the text in the shown language: German as written, or the translator's text for it.
using WordingTranslator = std::string (*)(const char* context, const char* german);

// Switches the program's words; German (the default) needs no translator.
void SetWording(Language language, WordingTranslator translator);
Language ShownLanguage();

// The text shown for `german` in the place `context` (the translator's key, with the text).
std::string Wording(const char* context, const char* german);

// The pattern with %1, %2 … replaced by the arguments in order ("%1 bis %2" with "a", "b").
std::string Filled(std::string pattern, std::initializer_list<std::string> arguments);

// Marks a German text for translation where it is kept in a table and translated later, through
// Wording(context, text). It is the text itself.
#define WORDING_NOOP(context, german) german
