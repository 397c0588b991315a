#include "catalogue/ngc_ic.h"

#include "catalogue/catalogues.h"

const std::vector<std::string>& BuiltInNgcIcLines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> read;
        LoadCatalogue(read, "ngcic");
        return read;
    }();
    return lines;
}
