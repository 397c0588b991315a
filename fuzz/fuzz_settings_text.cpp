// The settings file: any text is read without a fault, and whatever is read is a record the
// program can start from: written again and read back, it is the same.
#include "core/kept_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsReading reading = ReadSettingsText(text);
    if (!reading.usable) {
        if (reading.problem.empty())
            std::abort();
        return 0;
    }
    const ChartState& state = reading.settings.state;
    if (!std::isfinite(state.centreRa) || !std::isfinite(state.centreDec) || !(state.zoom >= 0.5 && state.zoom <= 11.6375)
        || !(state.observer.latitude >= -90.0 && state.observer.latitude <= 90.0) || state.starLabelMode > 2
        || state.constellationNameMode > 3)
        std::abort();
    const SettingsReading again = ReadSettingsText(SettingsText(reading.settings));
    if (!again.usable || !again.fellBack.empty() || !SameKeptValues(again.settings, reading.settings))
        std::abort();
    return 0;
}
