// The place look-up: any name finds a place of the list or none, and the case folding behind it
// keeps the length of the text and folds a folded text to itself.
#include "core/case_fold.h"
#include "core/places.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const int index = PlaceIndexByName(name);
    if (index < -1 || index >= static_cast<int>(Places().size()))
        std::abort();
    if (index >= 0 && FoldCase(Places()[static_cast<std::size_t>(index)].name) != FoldCase(name))
        std::abort();
    const std::string folded = FoldCase(name);
    if (folded.size() != name.size() || FoldCase(folded) != folded)
        std::abort();
    (void)SuggestedPlaceIndex(name);
    return 0;
}
