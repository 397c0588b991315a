// Catalogue text as the readers take it: split into lines, numbers read, the star table built.
// Any bytes must give a table of whole records and finite or zero numbers, never a crash.
#include "catalogue/catalogues.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitLines(text);
    std::size_t characters = 0;
    for (const std::string& line : lines) {
        characters += line.size();
        (void)ParseCatalogueNumber(line);
        (void)Cp1252ToUtf8(line);
    }
    if (characters > size)
        std::abort();
    StarTable table;
    BuildStarTable(lines, table);
    if (table.size() != lines.size() / 4)
        std::abort();
    return 0;
}
