#include "core/star_info.h"

#include "catalogue/catalogues.h"
#include "catalogue/star_identifiers.h"
#include "core/angle_text.h"
#include "core/chart_frame_text.h"
#include "core/shown_names.h"
#include "core/wording.h"

#include <charconv>
#include <cstdlib>

namespace {
constexpr const char* kMissing = "-10000";
constexpr const char* kLineBreak = "\n\r";

// A details field as the reader holds it: at most its first ten characters.
std::string field(const std::vector<std::string>& details, std::size_t record, int line)
{
    return details[9 * record + static_cast<std::size_t>(line) - 1].substr(0, 10);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The leading integer of text (up to the first TAB); false when there is none.
bool leadingInteger(const std::string& text, std::size_t& pos, int& value)
{
    const char* begin = text.data() + pos;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr == end || *result.ptr != '\t')
        return false;
    pos = static_cast<std::size_t>(result.ptr - text.data()) + 1;
    return true;
}
// The Greek letters as the name lines spell them, German and English.
struct GreekSpelling {
    const char* word;
    const char* letter;
};
constexpr GreekSpelling kGreek[] = {
    {"Alpha", "α"}, {"Beta", "β"}, {"Gamma", "γ"}, {"Delta", "δ"}, {"Epsilon", "ε"}, {"Zeta", "ζ"},
    {"Eta", "η"}, {"Theta", "θ"}, {"Iota", "ι"}, {"Kappa", "κ"}, {"Lambda", "λ"}, {"My", "μ"}, {"Mu", "μ"},
    {"Ny", "ν"}, {"Nu", "ν"}, {"Xi", "ξ"}, {"Omikron", "ο"}, {"Omicron", "ο"}, {"Pi", "π"}, {"Rho", "ρ"},
    {"Sigma", "σ"}, {"Tau", "τ"}, {"Ypsilon", "υ"}, {"Upsilon", "υ"}, {"Phi", "φ"}, {"Chi", "χ"},
    {"Psi", "ψ"}, {"Omega", "ω"},
};
constexpr const char* kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// "Alpha" -> "α", "Pi2" -> "π²"; empty when the word is no Greek letter.
std::string GreekForm(const std::string& word)
{
    std::size_t end = word.size();
    while (end > 0 && isDigitChar(word[end - 1]))
        --end;
    for (const GreekSpelling& g : kGreek) {
        if (word.compare(0, end, g.word) == 0 && std::char_traits<char>::length(g.word) == end) {
            std::string form = g.letter;
            for (std::size_t i = end; i < word.size(); ++i)
                form += kSuperscriptDigits[word[i] - '0'];
            return form;
        }
    }
    return {};
}
} // namespace

std::string StarBoxTitle(const std::string& nameLine, std::string* designationOut)
{
    const std::size_t comma = nameLine.find(',');
    const std::string head = nameLine.substr(0, comma);
    const std::string tail = comma == std::string::npos ? std::string() : nameLine.substr(comma + 1);
    const std::size_t blank = head.find(' ');
    std::string designation;
    if (blank != std::string::npos && blank + 1 < head.size()) {
        const std::string abbreviation = head.substr(0, blank);
        const std::string rest = head.substr(blank + 1);
        // The letter or number, then perhaps a component letter ("Psi1 A", "61 B").
        const std::size_t space = rest.find(' ');
        const std::string first = rest.substr(0, space);
        const std::string component = space == std::string::npos ? std::string() : rest.substr(space);
        const std::string greek = GreekForm(first);
        if (!greek.empty())
            designation = greek + " " + abbreviation + component;
        else if (!first.empty() && isDigitChar(first[0]) && first.find_first_not_of("0123456789") == std::string::npos)
            designation = first + " " + abbreviation + component;
        else if (rest.find_first_of("0123456789") != std::string::npos)
            designation = rest; // a catalogue name: "Ross 248", "GJ 1005"
    }
    if (designationOut != nullptr)
        *designationOut = designation;
    std::string number;
    if (tail.size() > 1 && tail[0] == 's' && tail.find_first_not_of("0123456789", 1) == std::string::npos)
        number = "SAO " + tail.substr(1);
    else if (tail.size() > 2 && tail.front() == '(' && tail.back() == ')')
        number = tail.substr(1, tail.size() - 2);
    const bool named = !tail.empty() && number.empty();
    if (named)
        return designation.empty() ? tail : tail + " (" + designation + ")";
    if (!designation.empty())
        return designation;
    if (!number.empty())
        return number;
    return nameLine;
}

std::string StarDesignationsLine(const std::string& designation, const std::vector<std::string>& numbers)
{
    std::string line = designation;
    for (const std::string& number : numbers) {
        // A Flamsteed designation with its component letter holds the bare number already.
        if (!designation.empty() && designation.compare(0, number.size(), number) == 0)
            continue;
        line += (line.empty() ? "" : ", ") + number;
    }
    return line;
}

namespace {
std::string StarInfoTextWithNumbers(const std::string& nameLine, const std::vector<std::string>& details,
                                    const std::vector<std::string>& constellations, std::optional<double> placeOfDateAt,
                                    const std::vector<std::string>& numbers)
{
    const std::size_t records = details.size() / 9;
    std::size_t match = records;
    for (std::size_t r = 0; r < records; ++r) {
        if (startsWith(details[9 * r], nameLine)) {
            match = r;
            break;
        }
    }
    std::string designation;
    std::string text = StarBoxTitle(ShownStarNameLine(Cp1252ToUtf8(nameLine)), &designation);
    if (!numbers.empty())
        text += kLineBreak + StarDesignationsLine(designation, numbers);
    if (match == records)
        return text;

    const std::string abbreviation = nameLine.substr(0, 3);
    for (std::size_t j = 0; 5 * j + 2 < constellations.size(); ++j) {
        if (constellations[5 * j + 2] == abbreviation) {
            text += kLineBreak + Wording("StarInfo", "Sternbild: ")
                    + Cp1252ToUtf8(constellations[5 * j + (ShownLanguage() == Language::German ? 1 : 0)]);
            break;
        }
    }
    const std::string absolute = field(details, match, 6);
    const std::string distance = field(details, match, 8);
    if (absolute != kMissing)
        text += kLineBreak + std::string("M = ") + absolute + " mag";
    text += kLineBreak + std::string("m = ") + field(details, match, 7) + " mag";
    if (distance != kMissing)
        text += kLineBreak + std::string("r = ") + distance + " ly";
    text += kLineBreak + Wording("StarInfo", "SKL = ") + Cp1252ToUtf8(field(details, match, 9));
    const double raHours = ParseCatalogueNumber(field(details, match, 2));
    const double decDegrees = ParseCatalogueNumber(field(details, match, 3));
    return text + CatalogueCoordinateLines(FormatHours(raHours), raHours, decDegrees, placeOfDateAt);
}
} // namespace

std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& details,
                         const std::vector<std::string>& constellations, std::optional<double> placeOfDateAt)
{
    return StarInfoTextWithNumbers(nameLine, details, constellations, placeOfDateAt, {});
}

std::string BuiltInStarInfoText(const std::string& nameLine, const std::vector<std::string>& details,
                                const std::vector<std::string>& constellations, std::optional<double> placeOfDateAt)
{
    return StarInfoTextWithNumbers(nameLine, details, constellations, placeOfDateAt, BuiltInStarNumbers(nameLine));
}

std::string StarInfoText(const std::string& nameLine, const std::vector<std::string>& constellations,
                         const std::vector<EmbeddedStream>& streams, std::optional<double> placeOfDateAt)
{
    std::vector<std::string> details;
    LoadCatalogue(details, "star6", streams);
    return StarInfoTextWithNumbers(nameLine, details, constellations, placeOfDateAt, BuiltInStarNumbers(nameLine));
}

bool MatchDrawnLabel(const std::string& entry, int x, int y, std::string& nameLine)
{
    std::size_t pos = 0;
    int ex = 0, ey = 0;
    if (!leadingInteger(entry, pos, ex) || std::abs(ex - x) >= 5)
        return false;
    if (!leadingInteger(entry, pos, ey) || std::abs(ey - y) >= 5)
        return false;
    nameLine = entry.substr(pos);
    return true;
}
