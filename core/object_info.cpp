#include "core/apparent_place.h"
#include "core/object_info.h"

#include "astro/angle_constants.h"
#include "astro/angles.h"
#include "astro/precession.h"
#include "core/angle_text.h"
#include "core/body_geometry.h"
#include "core/body_place.h"
#include "core/deep_sky_facts.h"
#include "core/number_text.h"
#include "core/observer.h"
#include "core/shown_names.h"
#include "core/tonight.h"
#include "core/wording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kLineBreak = "\n\r";
constexpr double kJ2000 = 2451545.0;

// A number with `decimals` places and the shown language's decimal sign.
std::string Fixed(double value, int decimals) { return DecimalText(value, decimals); }

std::string Line(const std::string& label, const std::string& value) { return kLineBreak + label + " = " + value; }

// The rotation that carries a place on the chart's frame back to the equator and equinox of
// the instant: the transpose of DateToChartMatrix.
RotationMatrix ChartToDateMatrix(const ChartState& state, double jdUt)
{
    const RotationMatrix m = DateToChartMatrix(state, jdUt);
    return {m.a11, m.a21, m.a31, m.a12, m.a22, m.a32, m.a13, m.a23, m.a33};
}

void Rotate(const RotationMatrix& m, double& raDegrees, double& decDegrees)
{
    double x, y, z, r;
    PolarToCartesian(1.0, decDegrees, raDegrees, x, y, z);
    ApplyMatrix(m, x, y, z);
    CartesianToPolar(x, y, z, r, decDegrees, raDegrees);
}

// Where Pluto or Ceres stands on the equator and equinox of the instant, for its rise and set:
// its model's place carried from the model's frame. (The Sun, the Moon and the planets take
// the exact places of the page "Heute Nacht".)
void BodyOfDate(Body body, double jd, double& raDegrees, double& decDegrees)
{
    double frame = 0.0;
    BodyModelPlace(body, jd, raDegrees, decDegrees, frame);
    Rotate(EquatorialPrecessionMatrix(frame, (jd - kJ2000) / 36525.0), raDegrees, decDegrees);
}

std::string PlaceLines(double raDegrees, double decDegrees)
{
    return Line("alpha", RightAscensionText(raDegrees / kDegreesPerHour)) + Line("delta", FormatDegrees(decDegrees));
}

std::string ArcText(double arcsec)
{
    if (arcsec >= 60.0)
        return Fixed(arcsec / 60.0, 1) + "'";
    return Fixed(arcsec, arcsec < 10.0 ? 2 : 1) + "\"";
}

std::string SizeText(double majorArcmin, double minorArcmin)
{
    const auto one = [](double arcmin) { return Fixed(arcmin, arcmin < 10.0 ? 1 : 0) + "'"; };
    if (majorArcmin <= 0.0)
        return Wording("ObjectInfo", "unbekannt");
    if (minorArcmin <= 0.0 || minorArcmin == majorArcmin)
        return one(majorArcmin);
    return one(majorArcmin) + " × " + one(minorArcmin);
}
} // namespace

InfoInstant InfoInstantAt(double jdUt, const ZoneOffsetAt& zoneOffsetAt)
{
    return InfoInstant(jdUt, NightOfInstant(jdUt, zoneOffsetAt).startJdUt, zoneOffsetAt ? zoneOffsetAt(jdUt) : 0,
                       zoneOffsetAt);
}

InfoInstant ChartInfoInstant(bool located, double jdUt, const ZoneOffsetAt& zoneOffsetAt)
{
    if (!located) {
        InfoInstant when;
        when.jdUt = jdUt;
        return when;
    }
    return InfoInstantAt(jdUt, zoneOffsetAt);
}

BodyEvents EventsTonight(const ChartState& state, const InfoInstant& when, double raDegrees, double decDegrees,
                         std::optional<Body> body)
{
    const ObserverSettings& observer = state.observer;
    if (body && *body != Body::Pluto && *body != Body::Ceres) {
        // The Sun, the Moon and the planets: the events of the page "Heute Nacht" for that night.
        return BodyEventsInNight(when.nightStartJdUt, observer.latitude, observer.longitude, *body);
    }
    if (body) {
        const Body moving = *body;
        return EventsInNight(when.nightStartJdUt, observer.latitude, observer.longitude, moving,
                             [moving](double jd, double& ra, double& dec) { BodyOfDate(moving, jd, ra, dec); });
    }
    double ra = raDegrees, dec = decDegrees;
    Rotate(ChartToDateMatrix(state, when.nightStartJdUt + 0.5), ra, dec);
    return EventsInNight(when.nightStartJdUt, observer.latitude, observer.longitude, Body::Mercury,
                         [ra, dec](double, double& r, double& d) { r = ra; d = dec; });
}

std::string ObserverLines(const ChartState& state, const InfoInstant& when, double raDegrees, double decDegrees,
                          std::optional<Body> body)
{
    const ObserverSettings& observer = state.observer;
    if (!observer.located)
        return {};
    double altitude = 0.0, azimuth = 0.0;
    ChartPointHorizontal(state, when.jdUt, raDegrees, decDegrees, altitude, azimuth);
    std::string text = Line(Wording("ObjectInfo", "Höhe"), FormatDegrees(altitude)) + Line(Wording("ObjectInfo", "Azimut"), FormatDegrees(azimuth));

    const BodyEvents events = EventsTonight(state, when, raDegrees, decDegrees, body);
    if (events.alwaysUp)
        return text + kLineBreak + Wording("ObjectInfo", "Heute Nacht immer über dem Horizont");
    if (events.alwaysDown)
        return text + kLineBreak + Wording("ObjectInfo", "Heute Nacht immer unter dem Horizont");
    // In the order they happen; one that does not happen tonight ("—") comes last.
    struct Event {
        const char* label;
        std::optional<double> jd;
    };
    std::array<Event, 3> list = {{{WORDING_NOOP("ObjectInfo", "Aufgang"), events.rise},
                                   {WORDING_NOOP("ObjectInfo", "Kulmination"), events.transit},
                                   {WORDING_NOOP("ObjectInfo", "Untergang"), events.set}}};
    std::stable_sort(list.begin(), list.end(), [](const Event& a, const Event& b) {
        return a.jd && (!b.jd || *a.jd < *b.jd);
    });
    const ZoneOffsetAt zone = when.zoneOffsetAt ? when.zoneOffsetAt : FixedZoneOffset(when.utcOffsetMinutes);
    for (const Event& event : list)
        text += Line(Wording("ObjectInfo", event.label), ZoneClockText(event.jd, zone));
    return text;
}

std::string BodyInfoText(const ChartState& state, Body body, const InfoInstant& when)
{
    std::string text = BodyShownName(body);
    const BodyGeometry g = BodyGeometryAt(state, body, when.jdUt);
    if (body == Body::Moon)
        text += Line(Wording("ObjectInfo", "Entfernung"), Fixed(g.earthDistanceAu * kKilometresPerAu, 0) + " km");
    else
        text += Line(Wording("ObjectInfo", "Entfernung"), Fixed(g.earthDistanceAu, g.earthDistanceAu < 10.0 ? 4 : 3) + Wording("ObjectInfo", " AE"));
    text += Line(Wording("ObjectInfo", "Durchmesser"), ArcText(g.diameterArcsec));
    if (g.magnitude)
        text += Line("m", Fixed(*g.magnitude, body == Body::Sun || body == Body::Moon ? 2 : 1) + " mag");
    if (body != Body::Sun) {
        text += Line(Wording("ObjectInfo", "Phasenwinkel"), Fixed(g.phaseAngle, 1) + "°");
        text += Line(Wording("ObjectInfo", "beleuchtet"), Fixed(100.0 * g.illuminated, 1) + " %");
        text += Line(Wording("ObjectInfo", "Elongation"), Fixed(g.elongation, 1) + "°");
    }
    double raHours = 0.0, decDegrees = 0.0;
    BodyOnChart(state, body, when.jdUt, raHours, decDegrees);
    text += PlaceLines(raHours * kDegreesPerHour, decDegrees);
    return text + ObserverLines(state, when, raHours * kDegreesPerHour, decDegrees, body);
}

std::string DeepSkyInfoText(const ChartState& state, const DeepSkyObject& object, const InfoInstant& when)
{
    std::string text = ShownDeepSkyName(object.name);
    DeepSkyFacts facts;
    const bool known = DeepSkyFactsOf(object.name, facts);
    if (known && !facts.otherNames.empty()) {
        std::string names;
        for (const std::string& name : facts.otherNames)
            names += (names.empty() ? "" : ", ") + name;
        text += kLineBreak + names;
    } else if (!known && !object.otherNames.empty()) {
        // The NGC and IC catalogue's names, separated by ";" there.
        std::string names = object.otherNames;
        for (std::size_t at = names.find(';'); at != std::string::npos; at = names.find(';', at + 2))
            names.replace(at, 1, ", ");
        text += kLineBreak + names;
    }
    text += Line(Wording("ObjectInfo", "Art"), DeepSkyKindText(object));
    // The catalogue's blue magnitude where it knows no V, said so.
    if (object.band == DeepSkyObject::Band::Unknown)
        text += Line("m", Wording("ObjectInfo", "unbekannt"));
    else
        text += Line("m", Fixed(object.mag, 1) + (object.band == DeepSkyObject::Band::B ? " mag (B)" : " mag"));
    text += Line(Wording("ObjectInfo", "Größe"), known ? SizeText(facts.majorArcmin, facts.minorArcmin)
                                                        : SizeText(object.majorArcmin, object.minorArcmin));
    double ra = object.point.ra * kDegreesPerRadian;
    ra -= 360.0 * std::floor(ra / 360.0);
    const double dec = object.point.dec * kDegreesPerRadian;
    text += PlaceLines(ra, dec);
    return text + ObserverLines(state, when, ra, dec);
}

std::vector<DrawnBody> DrawnBodies(const ChartState& state, double jdUt, const SkyToPixel& toPixel)
{
    // A picture's extent about the pixel its place is drawn at: left, top, right, bottom.
    const auto reach = [](Body body, DrawnObject& d) {
        switch (body) {
        case Body::Sun: d.left = 8, d.top = 9, d.right = 8, d.bottom = 7; break;
        case Body::Moon: d.left = d.top = d.right = d.bottom = 7; break;
        case Body::Saturn: d.left = 9, d.top = 4, d.right = 8, d.bottom = 4; break;
        default: d.left = d.top = d.right = d.bottom = 4; break;
        }
    };
    std::vector<DrawnBody> drawn;
    for (Body body : {Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Uranus,
                      Body::Neptune, Body::Sun, Body::Moon, Body::Pluto, Body::Ceres}) {
        if (!state.objectClassShown[IndexOf(*ObjectClassOf(body))])
            continue;
        double raHours = 0.0, decDegrees = 0.0;
        BodyOnChart(state, body, jdUt, raHours, decDegrees);
        int px = 0, py = 0;
        if (!toPixel(raHours * kRadiansPerHour, decDegrees * kRadiansPerDegree, px, py))
            continue;
        DrawnBody b;
        b.body = body;
        b.drawn.x = px;
        b.drawn.y = py;
        reach(body, b.drawn);
        drawn.push_back(std::move(b));
    }
    return drawn;
}

ChartHit FindDrawnObject(const ChartState& state, double jdUt, const std::vector<DeepSkyObject>& deepSky,
                         const SkyToPixel& toPixel, int x, int y)
{
    // A picture's extent about the pixel its place is drawn at: left, top, right, bottom.
    struct Extent {
        int left, top, right, bottom;
    };
    ChartHit best;
    long bestDistance = 0;
    const auto consider = [&](int px, int py, const Extent& e, const ChartHit& hit) {
        const int dx = x - px, dy = y - py;
        if (dx < -e.left || dx > e.right || dy < -e.top || dy > e.bottom)
            return;
        const long distance = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
        if (best.kind == ChartHit::Kind::Nothing || distance < bestDistance) {
            best = hit;
            bestDistance = distance;
        }
    };
    for (const DrawnBody& b : DrawnBodies(state, jdUt, toPixel))
        consider(static_cast<int>(b.drawn.x), static_cast<int>(b.drawn.y),
                 {b.drawn.left, b.drawn.top, b.drawn.right, b.drawn.bottom}, {ChartHit::Kind::Body, b.body, 0});
    if (best.kind != ChartHit::Kind::Nothing || !state.objectClassShown[IndexOf(ObjectClass::DeepSky)])
        return best;
    for (std::size_t k = 0; k < deepSky.size(); ++k) {
        const DeepSkyObject& object = deepSky[k];
        if (!(DeepSkyLimitMag(object) < DeepSkyMagLimit(state)))
            continue;
        int px = 0, py = 0;
        if (toPixel(object.point.ra, object.point.dec, px, py))
            consider(px, py, {4, 4, 4, 4}, {ChartHit::Kind::DeepSky, Body::Sun, k});
    }
    return best;
}

std::string DeepSkyKindText(const DeepSkyObject& object)
{
    DeepSkyFacts facts;
    const bool known = DeepSkyFactsOf(object.name, facts);
    const char* kind = known ? facts.kind.c_str() : !object.kind.empty() ? object.kind.c_str() : DeepSkyKindOfType(object.type);
    return Wording("DeepSky", kind);
}
