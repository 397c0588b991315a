#include "catalogue/star_identifiers.h"

#include "catalogue/catalogues.h"

const std::vector<std::string>& BuiltInStarIdentifierLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> read;
        LoadCatalogue(read, "starids");
        return read;
    }();
    return lines;
}

StarIdentifiers ParseStarIdentifiers(const std::string& line)
{
    StarIdentifiers ids;
    std::size_t begin = 0;
    bool first = true;
    while (begin <= line.size()) {
        std::size_t end = line.find(';', begin);
        if (end == std::string::npos)
            end = line.size();
        if (first)
            ids.nameLine = line.substr(begin, end - begin);
        else if (end > begin)
            ids.numbers.push_back(line.substr(begin, end - begin));
        first = false;
        begin = end + 1;
    }
    return ids;
}

std::vector<std::string> BuiltInStarNumbers(const std::string& nameLine)
{
    try {
        for (const std::string& line : BuiltInStarIdentifierLines())
            if (line.size() > nameLine.size() && line[nameLine.size()] == ';' && line.compare(0, nameLine.size(), nameLine) == 0)
                return ParseStarIdentifiers(line).numbers;
    } catch (const CatalogueError&) {
    }
    return {};
}
