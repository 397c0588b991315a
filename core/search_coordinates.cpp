#include "core/search_coordinates.h"

#include "core/angle_text.h"
#include "core/wording.h"

#include <cmath>
#include <optional>

namespace {

// The angle of a field's text, or none where it holds no digit or gives no finite number.
std::optional<double> readField(const std::string& text)
{
    bool digit = false;
    for (char c : text)
        digit = digit || (c >= '0' && c <= '9');
    if (!digit)
        return std::nullopt;
    std::size_t start = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    const double value = ParseAngle(text.substr(start, end - start + 1));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

TypedCoordinates ReadTypedCoordinates(const std::string& raText, const std::string& decText)
{
    TypedCoordinates read;
    const std::optional<double> ra = readField(raText);
    const std::optional<double> dec = readField(decText);
    if (!ra)
        read.message = Wording("SearchCoordinates", "Bitte die Rektaszension eingeben (Stunden, z. B. 5h35' oder 5.58).");
    else if (*ra < 0.0 || *ra > 24.0)
        read.message = Wording("SearchCoordinates", "Die Rektaszension liegt zwischen 0h und 24h.");
    else if (!dec)
        read.message = Wording("SearchCoordinates", "Bitte die Deklination eingeben (Grad, z. B. -5°23' oder -5.39).");
    else if (*dec < -90.0 || *dec > 90.0)
        read.message = Wording("SearchCoordinates", "Die Deklination liegt zwischen −90° und 90°.");
    if (!read.message.empty())
        return read;
    read.ok = true;
    read.raHours = *ra;
    read.decDegrees = *dec;
    read.message = Wording("SearchCoordinates", "Gelesen: α ") + FormatHours(*ra) + "  δ " + FormatDegrees(*dec);
    return read;
}
