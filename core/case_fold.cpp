#include "core/case_fold.h"

char FoldAsciiLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldCase(const std::string& text)
{
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(out[i]);
        if (b < 0x80) {
            out[i] = FoldAsciiLetter(out[i]);
            continue;
        }
        // U+00C0..U+00DE are C3 80..C3 9E in UTF-8; the small letter lies 0x20 above (C3 A0..BE),
        // except U+00D7, the multiplication sign.
        if (b == 0xC3 && i + 1 < out.size()) {
            const unsigned char next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}
