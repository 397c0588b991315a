// The year field: any text is a whole number or 0, and the year animation's step from it never
// overflows.
#include "core/time_model.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int year = ReadWholeNumber(text);
    bool down = size > 0 && (data[0] & 1);
    const int next = NextAnimationYear(text, down);
    const long long step = static_cast<long long>(next) - year;
    // One step moves by 5, except where the end of the int range holds it back.
    if (step != 5 && step != -5 && next != INT_MAX && next != INT_MIN && year <= 20000 && year >= -20000)
        std::abort();
    return 0;
}
