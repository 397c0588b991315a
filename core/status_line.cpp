#include "core/status_line.h"

#include "astro/angle_constants.h"
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/wording.h"

#include <cmath>
#include <cstdio>

namespace {
// Right ascension and declination of the point a centre shows, reduced to the sky's ranges.
void reducedCentre(double raDeg, double decDeg, double& raHours, double& decOut)
{
    double dec = std::fmod(decDeg, 360.0);
    if (dec > 180.0)
        dec -= 360.0;
    if (dec <= -180.0)
        dec += 360.0;
    double ra = raDeg;
    if (dec > 90.0) {
        dec = 180.0 - dec;
        ra += 180.0;
    } else if (dec < -90.0) {
        dec = -180.0 - dec;
        ra += 180.0;
    }
    ra = std::fmod(ra, 360.0);
    if (ra < 0.0)
        ra += 360.0;
    raHours = std::isfinite(ra) ? ra / kDegreesPerHour : 0.0;
    decOut = std::isfinite(dec) ? dec : 0.0;
}
} // namespace

std::string StatusLineText(const ChartState& state, bool pointerOnSky, double pointerRaHours,
                           double pointerDecDegrees)
{
    double raHours = 0.0, dec = 0.0;
    reducedCentre(state.centreRa, state.centreDec, raHours, dec);
    std::string text = Wording("StatusLine", "Mitte: α ") + FormatHours(raHours) + "  δ " + FormatDegrees(dec);
    text += "    Zoom " + DecimalText(state.zoom, 2);
    text += Wording("StatusLine", "    Sterne bis ") + DecimalText(state.magLimit, 1) + " mag";
    if (pointerOnSky)
        text += Wording("StatusLine", "    Zeiger: α ") + FormatHours(pointerRaHours) + "  δ " + FormatDegrees(pointerDecDegrees);
    return text;
}

std::string PointerHorizonText(double altitudeDegrees, double azimuthDegrees)
{
    return Filled(Wording("StatusLine", "  Höhe %1  Azimut %2"), {FormatDegrees(altitudeDegrees), FormatDegrees(azimuthDegrees)});
}
