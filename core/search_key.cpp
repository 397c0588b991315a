#include "core/search_key.h"

#include "core/case_fold.h"

namespace {

// The base letter of a Latin-1 letter U+00C0..U+00FF in lower case; 0 where there is none.
char latin1Base(unsigned code)
{
    static const char* const bases =
        "aaaaaaaceeeeiiii"  // C0..CF
        "dnooooo\0ouuuuyts" // D0..DF (D7 multiplication sign, DE thorn, DF sharp s)
        "aaaaaaaceeeeiiii"  // E0..EF
        "dnooooo\0ouuuuyty";// F0..FF (F7 division sign)
    if (code < 0xC0 || code > 0xFF)
        return 0;
    return bases[code - 0xC0];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FoldForSearch(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += FoldAsciiLetter(static_cast<char>(b));
            continue;
        }
        // A two-byte UTF-8 sequence for U+0080..U+07FF; Latin-1 letters fold to their base.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            const unsigned code = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            if (code == 0xDF) {
                out += "ss";
                ++i;
                continue;
            }
            if (const char base = latin1Base(code)) {
                out += base;
                ++i;
                continue;
            }
        }
        out += static_cast<char>(b); // anything else is compared as it stands
    }
    return out;
}

bool MatchesSearch(const std::string& entry, const std::string& query)
{
    const std::string folded = FoldForSearch(entry), wanted = FoldForSearch(query);
    for (std::size_t at = 0; at + wanted.size() <= folded.size(); ++at)
        if (folded.compare(at, wanted.size(), wanted) == 0)
            return true;
    return false;
}

std::string SearchKey(const std::string& text)
{
    const std::string folded = FoldForSearch(text);
    // Capital Greek letters as small ones, punctuation as blanks, apostrophes dropped.
    std::string plain;
    plain.reserve(folded.size());
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(folded[i]);
        const unsigned char next = i + 1 < folded.size() ? static_cast<unsigned char>(folded[i + 1]) : 0;
        if (b == 0xCE && next >= 0x91 && next <= 0x9F) { // U+0391..U+039F -> U+03B1..U+03BF
            plain += static_cast<char>(0xCE);
            plain += static_cast<char>(next + 0x20);
            ++i;
        } else if (b == 0xCE && next >= 0xA0 && next <= 0xA9) { // U+03A0..U+03A9 -> U+03C0..U+03C9
            plain += static_cast<char>(0xCF);
            plain += static_cast<char>(next - 0x20);
            ++i;
        } else if (b == 0xE2 && next == 0x80 && i + 2 < folded.size()
                   && static_cast<unsigned char>(folded[i + 2]) == 0x99) { // U+2019, the typographic apostrophe
            i += 2;
        } else if (b == '\'' || b == '`') {
        } else if (b == '-' || b == '.' || b == ',' || b == '_' || b == '/' || b == '(' || b == ')'
                   || b == '\t' || b == ' ') {
            plain += ' ';
        } else {
            plain += static_cast<char>(b);
        }
    }
    // "ae", "oe", "ue" as the vowel; a blank between letters and digits; one blank at most.
    std::string key;
    key.reserve(plain.size() + 4);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == ' ') {
            if (!key.empty() && key.back() != ' ')
                key += ' ';
            continue;
        }
        if (!key.empty() && key.back() != ' ' && isDigit(key.back()) != isDigit(c))
            key += ' ';
        key += c;
        if ((c == 'a' || c == 'o' || c == 'u') && i + 1 < plain.size() && plain[i + 1] == 'e')
            ++i;
    }
    if (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}
