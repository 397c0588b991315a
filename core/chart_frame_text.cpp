#include "core/chart_frame_text.h"

#include "astro/angles.h"
#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/wording.h"

namespace {
constexpr int kCatalogueYear = 2004;
constexpr double kCatalogueCenturies = 0.04; // 2004.0 in Julian centuries from J2000.0

std::string EquinoxText(int year) { return Filled(Wording("ChartFrame", "Äquinoktium %1,0"), {std::to_string(year)}); }

std::string DateText(double raDegrees, double decDegrees)
{
    return Wording("ChartFrame", "Ort des Datums: ") + FormatHours(raDegrees / 15.0) + ", " + FormatDegrees(decDegrees);
}
} // namespace

std::string ChartFrameText(const ChartState& state)
{
    return EquinoxText(state.precessionOn ? state.chartYear : kCatalogueYear);
}

std::string CatalogueFrameText() { return EquinoxText(kCatalogueYear); }

std::string PlaceOfDateText(double raHours, double decDegrees, double jdUt)
{
    double x, y, z;
    PolarToCartesian(1.0, decDegrees, raHours * 15.0, x, y, z);
    ApplyMatrix(EquatorialPrecessionMatrix(kCatalogueCenturies, (jdUt - 2451545.0) / 36525.0), x, y, z);
    double r, dec, ra;
    CartesianToPolar(x, y, z, r, dec, ra);
    if (ra < 0.0) ra += 360.0;
    return DateText(ra, dec);
}

std::string CatalogueCoordinateLines(const std::string& raText, double raHours, double decDegrees,
                                     std::optional<double> placeOfDateAt)
{
    constexpr const char* kLineBreak = "\n\r";
    std::string text = kLineBreak + std::string("alpha = ") + raText;
    text += kLineBreak + std::string("delta = ") + FormatDegrees(decDegrees);
    text += kLineBreak + std::string("(") + CatalogueFrameText() + ")";
    if (placeOfDateAt)
        text += kLineBreak + PlaceOfDateText(raHours, decDegrees, *placeOfDateAt);
    return text;
}

std::string ApparentPlaceText(double raDateHours, double decDateDegrees)
{
    return DateText(raDateHours * 15.0, decDateDegrees);
}
