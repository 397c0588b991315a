#pragma once
// Case folding for look-ups by name, the same under every locale: the C library's tolower
// follows the locale (under a Turkish one "I" does not fold to "i"), so the program folds the
// letters itself. No Qt; UTF-8 text.

#include <string>

// An ASCII capital A..Z as its small letter; every other byte as it is.
char FoldAsciiLetter(char c);

// The text with the ASCII capitals and the Latin-1 capitals in UTF-8 (Ä Ö Ü, À..Þ without ×)
// as small letters; every other byte, also of broken UTF-8, as it is. "MÜNCHEN" and "München"
// fold alike to "münchen".
std::string FoldCase(const std::string& text);
