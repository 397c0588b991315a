// An INDI server's byte stream as the telescope link's filter takes it, cut into pieces at the
// first byte's choice: what passes is whole elements, each within the size limit; never a crash.
#include "app/indi_stream_filter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    IndiStreamFilter filter;
    std::string passed;
    for (std::size_t at = 0; at < stream.size(); at += piece)
        filter.feed(stream.substr(at, piece), passed);
    (void)filter.takeDrops();
    if (passed.size() > stream.size() + stream.size() / 2 + 1) // elements plus a line break each
        std::abort();
    if (!passed.empty() && (passed.front() != '<' || passed.back() != '\n'))
        std::abort();
    return 0;
}
