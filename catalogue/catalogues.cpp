#include "catalogue/catalogues.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>

CatalogueError::CatalogueError(const std::string& catalogue, const std::string& reason)
    : std::runtime_error("catalogue " + catalogue + ": " + reason), catalogue_(catalogue)
{
}

std::string CatalogueFailureText(const CatalogueError& error)
{
    return "Der eingebaute Katalog „" + error.catalogue() + "“ konnte nicht gelesen werden.";
}

namespace {
// What zlib said about a stream it could not inflate, in its own words where it gave any.
std::string zlibFailure(int rc, const char* message)
{
    std::string what;
    switch (rc) {
    case Z_DATA_ERROR: what = "damaged data"; break;
    case Z_NEED_DICT: what = "the stream needs a preset dictionary"; break;
    case Z_MEM_ERROR: what = "out of memory"; break;
    case Z_STREAM_ERROR: what = "inconsistent stream state"; break;
    case Z_BUF_ERROR: what = "stream is truncated"; break;
    default: what = "zlib error " + std::to_string(rc); break;
    }
    if (message != nullptr && *message != '\0')
        what += std::string(" (zlib: ") + message + ")";
    return what;
}
} // namespace

std::string InflateStream(const unsigned char* data, std::size_t size, const std::string& name,
                          std::size_t sizeHint)
{
    std::string out;
    if (size == 0)
        return out;
    if (size > UINT_MAX)
        throw CatalogueError(name, "stream too large");

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw CatalogueError(name, "zlib could not be initialised");
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);

    out.resize(std::max<std::size_t>(sizeHint, 4 * size) + 1);
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (zs.total_out == out.size())
            out.resize(out.size() * 2);
        zs.next_out = reinterpret_cast<Bytef*>(&out[zs.total_out]);
        zs.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - zs.total_out, UINT_MAX));
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // the input ended before the stream did
        if (rc == Z_BUF_ERROR)
            rc = Z_OK; // output buffer full: grow and go on
    }
    const std::size_t produced = zs.total_out;
    const bool trailing = zs.avail_in != 0;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        throw CatalogueError(name, zlibFailure(rc, zs.msg));
    if (trailing)
        throw CatalogueError(name, "unexpected data after the end of the stream");
    out.resize(produced);
    return out;
}

namespace {
// Stream names are ASCII; their case folds the same under every locale (tolower would not).
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}
} // namespace

std::string InflateResource(const std::string& name, const std::vector<EmbeddedStream>& streams)
{
    for (const EmbeddedStream& s : streams) {
        if (equalsIgnoringCase(s.name, name))
            return InflateStream(s.data, s.size, name, s.inflatedSize);
    }
    throw CatalogueError(name, "not built into the program");
}

std::string InflateResource(const std::string& name)
{
    return InflateResource(name, EmbeddedStreams());
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    // Catalogues end their lines with CR LF: counting the LFs sizes the list in one go.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.emplace_back(text.substr(start));
    return lines;
}

void LoadCatalogue(std::vector<std::string>& list, const std::string& name,
                   const std::vector<EmbeddedStream>& streams)
{
    const std::string text = InflateResource(name, streams);
    list = SplitLines(text);
}

void LoadCatalogue(std::vector<std::string>& list, const std::string& name)
{
    LoadCatalogue(list, name, EmbeddedStreams());
}

double ParseCatalogueNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                        std::chars_format::fixed);
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

namespace {
// A whole number as catalogue text; 0 when there is none.
int parseInteger(std::string_view text)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}
} // namespace

void BuildStarTable(const std::vector<std::string>& starPositionText, StarTable& table)
{
    const std::size_t records = starPositionText.size() / 4;
    table.resize(records);
    for (std::size_t k = 0; k < records; ++k) {
        const std::string* line = &starPositionText[4 * k];
        StarRecord& r = table[k];
        r.ra = ParseCatalogueNumber(line[0]);
        r.dec = ParseCatalogueNumber(line[1]);
        r.mag = ParseCatalogueNumber(line[2]);
        r.colourClass = static_cast<std::uint8_t>(parseInteger(line[3]));
    }
}

namespace {
void requireWholeRecords(const std::string& name, std::size_t lines, std::size_t linesPerRecord)
{
    if (lines == 0 || lines % linesPerRecord != 0)
        throw CatalogueError(name, std::to_string(lines) + " lines are not whole records of "
                                       + std::to_string(linesPerRecord) + " lines");
}

// The number of lines of a catalogue text, counted as SplitLines would split it.
std::size_t countLines(std::string_view text)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        ++lines;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    const char last = text.empty() ? '\n' : text.back();
    return lines + (last != '\r' && last != '\n' ? 1 : 0);
}
} // namespace

void LoadStartupCatalogues(CatalogueLists& lists, const std::vector<EmbeddedStream>& streams)
{
    LoadCatalogue(lists.deepSkyList, "star4", streams);
    LoadCatalogue(lists.constellationList, "star5", streams);
    LoadCatalogue(lists.constellationLines, "star1", streams);
    LoadCatalogue(lists.constellationBoundaries, "star2", streams);
    LoadCatalogue(lists.starNames, "star3", streams);
    LoadCatalogue(lists.starPositionText, "zstar0", streams);

    requireWholeRecords("star4", lists.deepSkyList.size(), 5);
    requireWholeRecords("star5", lists.constellationList.size(), 5);
    requireWholeRecords("star1", lists.constellationLines.size(), 2);
    requireWholeRecords("star2", lists.constellationBoundaries.size(), 2);
    requireWholeRecords("zstar0", lists.starPositionText.size(), 4);
    const std::size_t stars = lists.starPositionText.size() / 4;
    if (lists.starNames.size() != stars)
        throw CatalogueError("star3", std::to_string(lists.starNames.size()) + " name lines for "
                                          + std::to_string(stars) + " stars");
    // The star details are read afresh on every star click; here they are only counted, so a
    // damaged stream is found at start-up and not at the first click.
    const std::size_t detailLines = countLines(InflateResource("star6", streams));
    requireWholeRecords("star6", detailLines, 9);
    if (detailLines / 9 != stars)
        throw CatalogueError("star6", std::to_string(detailLines / 9) + " detail records for "
                                          + std::to_string(stars) + " stars");
}

void LoadStartupCatalogues(CatalogueLists& lists)
{
    LoadStartupCatalogues(lists, EmbeddedStreams());
}

std::string Cp1252ToUtf8(std::string_view text)
{
    // Code points of the bytes 0x80..0x9F (0 where Windows-1252 leaves the byte undefined:
    // those are kept as the Latin-1 control character of the same value).
    static const char16_t high[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char ch : text) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        unsigned cp = b;
        if (b < 0xA0 && high[b - 0x80] != 0)
            cp = high[b - 0x80];
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
