#include "core/mount_place.h"

#include "core/angle_text.h"
#include "core/apparent_place.h"
#include "core/wording.h"

#include <cmath>

void DateToChart(const ChartState& state, double jdUt, double raDateHours, double decDateDegrees,
                 double& raChartHours, double& decChartDegrees)
{
    ApparentToChart(state, jdUt, raDateHours, decDateDegrees, raChartHours, decChartDegrees);
}

void ChartToDate(const ChartState& state, double jdUt, double raChartHours, double decChartDegrees,
                 double& raDateHours, double& decDateDegrees)
{
    ChartToApparent(state, jdUt, raChartHours, decChartDegrees, raDateHours, decDateDegrees);
}

bool BodyPlaceOfDate(const ChartState& state, Body body, double jdUt, double& raDateHours, double& decDateDegrees)
{
    return BodyApparentPlace(state, body, jdUt, raDateHours, decDateDegrees);
}

double AltitudeOfDate(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees)
{
    double altitude, azimuth;
    ApparentHorizontal(observer, jdUt, raDateHours, decDateDegrees, altitude, azimuth);
    return altitude;
}

bool TargetBelowHorizon(const ObserverSettings& observer, double jdUt, double raDateHours, double decDateDegrees)
{
    return observer.located && AltitudeOfDate(observer, jdUt, raDateHours, decDateDegrees) < 0.0;
}

std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees)
{
    const long whole = std::lround(altitudeDegrees);
    return Filled(Wording("Telescope", "„%1“ steht unter dem Horizont (Höhe %2°). Trotzdem schwenken?"),
                  {targetName, std::to_string(whole)});
}

std::string BelowHorizonQuestion(const std::string& targetName, double altitudeDegrees, const std::string& nowClock)
{
    const long whole = std::lround(altitudeDegrees);
    return Filled(Wording("Telescope", "„%1“ steht jetzt, %3, unter dem Horizont (Höhe %2°). Trotzdem schwenken?"),
                  {targetName, std::to_string(whole), nowClock});
}

bool PossibleMountPlace(double raDateHours, double decDateDegrees)
{
    return std::isfinite(raDateHours) && std::isfinite(decDateDegrees) && raDateHours >= 0.0 && raDateHours <= 24.0
           && decDateDegrees >= -90.0 && decDateDegrees <= 90.0;
}

std::string MountStatusText(const ObserverSettings& observer, double jdUt, double raDateHours,
                            double decDateDegrees, const std::string& reply)
{
    std::string text = Filled(Wording("Telescope", "Teleskop: %1, %2"), {FormatHours(raDateHours), FormatDegrees(decDateDegrees)});
    if (observer.located) {
        double altitude, azimuth;
        ApparentHorizontal(observer, jdUt, raDateHours, decDateDegrees, altitude, azimuth);
        long az = std::lround(azimuth);
        if (az == 360) az = 0;
        text += Filled(Wording("Telescope", ", Höhe %1°, Azimut %2°"), {std::to_string(std::lround(altitude)), std::to_string(az)});
    }
    if (!reply.empty())
        text += " – " + reply;
    return text;
}
