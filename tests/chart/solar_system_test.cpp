// The solar-system step of the painter: where each body's picture and label go, which picture
// the Moon shows, what hides a body, one instant per paint, and the Moon on the chart picture
// (the pictures themselves: symbols_test.cpp).
#include "chart/chart_view.h"
#include "chart/moon_pluto_ceres_layer.h"
#include "chart/painter.h"
#include "chart/planet_layer.h"
#include "chart/qt_chart_canvas.h"
#include "chart/symbols.h"
#include "core/number_text.h"
#include "core/angle_text.h"
#include "core/apparent_place.h"
#include "core/body_place.h"
#include "core/mount_place.h"
#include "core/object_info.h"
#include "core/object_list.h"
#include "core/observer.h"
#include "core/time_model.h"

#include "tests/support/recording_canvas.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJd = 2451545.0; // 1 January 2000, 12 h

// Each body's picture and label offsets. Each stands where BodyOnChart puts it (its places are
// checked against published ones in tests/core/body_place_test.cpp); the Moon at kJd is 57.9 deg
// west of the Sun: phase step -1, the thin crescent lit on the left.
struct Body {
    int objectClass;
    const char* label;
    Symbol picture;
    int pictureDx, pictureDy, labelDx, labelDy;
};
const Body kBodies[] = {
    {0, "Merkur", Symbol::SmallPlanet, -4, -4, 4, 4},
    {1, "Venus", Symbol::Venus, -4, -4, 4, 4},
    {2, "Mars", Symbol::Mars, -4, -4, 4, 4},
    {3, "Jupiter", Symbol::Jupiter, -4, -4, 4, 4},
    {4, "Saturn", Symbol::Saturn, -9, -4, 4, 4},
    {5, "Uranus", Symbol::Uranus, -4, -4, 4, 4},
    {6, "Neptun", Symbol::Neptune, -4, -4, 4, 4},
    {7, "Sonne", Symbol::Sun, -8, -9, 8, 8},
    {8, "Mond", Symbol::WaningCrescent, -7, -7, 4, 4},
    {9, "Pluto", Symbol::SmallPlanet, -4, -4, 4, 4},
    {10, "Ceres", Symbol::SmallPlanet, -4, -4, 4, 4},
};

// Where the chart with precession off draws a body at jd, degrees.
void PlaceOf(const char* label, double jd, double& raDeg, double& decDeg, bool precise = true)
{
    double raHours = 0.0;
    ChartState state;
    state.precisePositions = precise;
    ASSERT_TRUE(BodyOnChart(state, label, jd, raHours, decDeg)) << label;
    raDeg = raHours * 15.0;
}

struct Painted {
    std::vector<CanvasCall> symbols, texts;
    int instants = 0;
};

Painted Paint(SceneFixture& f, double jd = kJd)
{
    RecordingCanvas canvas(986, 694);
    ChartScene scene = f.scene();
    Painted painted;
    scene.chartInstant = [&painted, jd] {
        ++painted.instants;
        return jd;
    };
    PaintChart(canvas, scene);
    painted.symbols = canvas.callsOf(CanvasOp::DrawSymbol);
    painted.texts = canvas.callsOf(CanvasOp::TextOut);
    return painted;
}

TEST(SolarSystem, EachBodyWithItsPictureAndLabelAtItsOffsets)
{
    for (const Body& b : kBodies) {
        SceneFixture f;
        f.state.objectClassShown[static_cast<std::size_t>(b.objectClass)] = true;
        double raDeg = 0.0, decDeg = 0.0;
        PlaceOf(b.label, kJd, raDeg, decDeg);
        f.state.centreRa = raDeg; // the body then stands on the centre pixel (493, 347)
        f.state.centreDec = decDeg;
        const Painted p = Paint(f);
        ASSERT_EQ(p.symbols.size(), 1u) << b.label;
        ASSERT_EQ(p.texts.size(), 1u) << b.label;
        EXPECT_EQ(p.symbols[0].symbol, b.picture) << b.label;
        EXPECT_EQ(p.symbols[0].x1, 493 + b.pictureDx) << b.label;
        EXPECT_EQ(p.symbols[0].y1, 347 + b.pictureDy) << b.label;
        const CanvasCall& label = p.texts[0];
        EXPECT_EQ(label.text, b.label);
        EXPECT_EQ(label.x1, 493 + b.labelDx) << b.label;
        EXPECT_EQ(label.y1, 347 + b.labelDy) << b.label;
        EXPECT_EQ(label.state.fillStyle, FillStyle::Clear) << b.label;
        EXPECT_EQ(label.state.fontColour, colours::white) << b.label;
        EXPECT_EQ(label.state.fontName, "Verdana") << b.label;
        EXPECT_EQ(label.state.fontSize, 8) << b.label;
        EXPECT_EQ(p.instants, 1) << b.label;

        // The same body on the far side of the sky draws nothing.
        f.state.centreRa = raDeg + 180.0;
        f.state.centreDec = -decDeg;
        const Painted hidden = Paint(f);
        EXPECT_TRUE(hidden.symbols.empty()) << b.label;
        EXPECT_TRUE(hidden.texts.empty()) << b.label;
    }
}

TEST(SolarSystem, OneInstantForAllBodiesInListOrderAndNoneInTheListOfDrawnStars)
{
    SceneFixture f;
    f.addStar(StarAt(280.0, -15.0, 2.0), "Sgr Sigma,Nunki");
    for (int i = 0; i <= 10; ++i)
        f.state.objectClassShown[static_cast<std::size_t>(i)] = true;
    f.state.centreRa = 280.0;
    f.state.centreDec = -15.0;
    f.state.zoom = 0.5;
    const Painted p = Paint(f);
    EXPECT_EQ(p.instants, 1);
    std::vector<std::string> expected; // the bodies on this hemisphere, in drawing order
    for (const Body& b : kBodies) {
        double raDeg = 0.0, decDeg = 0.0;
        PlaceOf(b.label, kJd, raDeg, decDeg);
        const double cosDistance = std::sin(decDeg * kPi / 180) * std::sin(-15.0 * kPi / 180) +
                                   std::cos(decDeg * kPi / 180) * std::cos(-15.0 * kPi / 180) *
                                       std::cos((280.0 - raDeg) * kPi / 180);
        if (cosDistance > 0)
            expected.push_back(b.label);
    }
    ASSERT_GE(expected.size(), 8u);
    std::vector<std::string> labels;
    for (const CanvasCall& c : p.texts)
        labels.push_back(c.text);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(f.drawn.size(), 1u) << "only the star is recorded";

    // With no body ticked the step draws nothing, yet takes the instant.
    SceneFixture none;
    const Painted empty = Paint(none);
    EXPECT_TRUE(empty.symbols.empty());
    EXPECT_EQ(empty.instants, 1);
}

TEST(SolarSystem, TheSunIsDrawnAtItsPublishedPlace)
{
    // The Sun's apparent place, drawn in the frame of its year, at 1 degree to about 140 pixels:
    // the picture's centre within 5 pixels (2') of the chart's centre put on that place.
    struct Case {
        const char* source;
        double jd, raDeg, decDeg;
        int chartYear;
    };
    const Case cases[] = {
        // The June solstice of 2000, 21 June, 1:48 UT (U.S. Naval Observatory, "Earth's Seasons:
        // Equinoxes, Solstices, Perihelion, and Aphelion, 2000-2020"): right ascension 6 h, the
        // declination of the obliquity (IAU 1976: 23 deg 26' 21.448" at J2000.0).
        {"USNO June solstice 2000", 2451716.575, 90.0, 23.0 + 26.0 / 60 + 21.448 / 3600, 2000},
        // J. Meeus, Astronomical Algorithms (2nd ed., Willmann-Bell 1998), example 25.a:
        // 1992 October 13.0 TD, apparent 13h 13m 31.4s, -7 deg 47' 06"; far from the solstices
        // and equinoxes, where right ascension and ecliptic longitude part by 1.5 deg.
        {"Meeus 25.a", 2448908.5, (13.0 + 13.0 / 60 + 31.4 / 3600) * 15.0, -(7.0 + 47.0 / 60 + 6.0 / 3600), 1992},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        f.state.objectClassShown[IndexOf(ObjectClass::Sun)] = true;
        f.state.precessionOn = true;
        f.state.chartYear = c.chartYear;
        f.state.centreRa = c.raDeg;
        f.state.centreDec = c.decDeg;
        f.state.zoom = 11.6375;
        const Painted p = Paint(f, c.jd);
        ASSERT_EQ(p.symbols.size(), 1u) << c.source;
        EXPECT_NEAR(p.symbols[0].x1 + 8, 493, 5) << c.source;
        EXPECT_NEAR(p.symbols[0].y1 + 9, 347, 5) << c.source;
    }
}

// The simple model ("Vereinfachte Bahnen") takes Pluto at 0 h of the chart date.
TEST(SolarSystem, PlutoMovesOncePerChartDay)
{
    SceneFixture f;
    f.state.precisePositions = false;
    f.state.objectClassShown[IndexOf(ObjectClass::Pluto)] = true;
    const double midnight = 2451544.5;
    PlaceOf("Pluto", midnight, f.state.centreRa, f.state.centreDec, false);
    f.state.zoom = 11.6375;
    const Painted early = Paint(f, midnight + 0.001);
    const Painted late = Paint(f, midnight + 0.999);
    const Painted next = Paint(f, midnight + 1.0);
    ASSERT_EQ(early.symbols.size(), 1u);
    ASSERT_EQ(late.symbols.size(), 1u);
    ASSERT_EQ(next.symbols.size(), 1u);
    EXPECT_EQ(early.symbols[0].x1, late.symbols[0].x1);
    EXPECT_EQ(early.symbols[0].y1, late.symbols[0].y1);
    EXPECT_NE(early.symbols[0].x1, next.symbols[0].x1);
}

// With the exact places Pluto stands where it is at the instant, with its time of day: J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), example 37.a, 1992 October 13.0 TD, astrometric
// 15h 31m 43.8s, -4 deg 27' 29" on J2000.0 (drawn here on the chart of the year 2000; UT is TD
// less Delta T, 59 s). The instant falls on 12 October UT, so Pluto of 0 h UT of the date stands
// a day's motion (about 2') away. A degree is about 140 pixels at the top zoom: within 2 pixels.
// And through a day it moves smoothly, not in one step at midnight.
TEST(SolarSystem, PlutoStandsWhereItIsAtTheInstant)
{
    SceneFixture f;
    f.state.objectClassShown[IndexOf(ObjectClass::Pluto)] = true;
    f.state.precessionOn = true;
    f.state.chartYear = 2000;
    f.state.centreRa = (15.0 + 31.0 / 60 + 43.8 / 3600) * 15.0;
    f.state.centreDec = -(4.0 + 27.0 / 60 + 29.0 / 3600);
    f.state.zoom = 11.6375;
    const Painted p = Paint(f, 2448908.5 - 59.0 / 86400.0);
    ASSERT_EQ(p.symbols.size(), 1u);
    EXPECT_NEAR(p.symbols[0].x1 + 4, 493, 2);
    EXPECT_NEAR(p.symbols[0].y1 + 4, 347, 2);

    double ra[3], dec[3];
    const double midnight = 2451544.5;
    for (int k = 0; k < 3; ++k)
        PlaceOf("Pluto", midnight + 0.5 * k, ra[k], dec[k]);
    EXPECT_GT(std::hypot(ra[1] - ra[0], dec[1] - dec[0]), 0.003);  // half a day: some 50"
    EXPECT_NEAR(ra[1], 0.5 * (ra[0] + ra[2]), 2e-4);  // 0.7": the curve of its path in a day
    EXPECT_NEAR(dec[1], 0.5 * (dec[0] + dec[2]), 2e-4);
}

// One place for every use of a body: at Munich on 17 December 2026, 18:29 CET (17:29 UT), for
// every body, with and without the place, with the exact and the simple models, on the
// catalogue's frame and on the chart of 1900, the layer draws it, the click finds it, the
// information box names it, the follow target centres on it, the object list and the search
// write it, the telescope is sent to it and its report lands on it, and the altitude is its
// altitude: each where BodyOnChart puts it. (The Moon seen from Munich stands 38' from the
// Earth's centre's Moon: drawn there, it is 40 pixels from where a click finds it.)
TEST(OnePlace, EveryBodyInEveryUseAtOnePlace)
{
    const double jd = 2461391.5 + (17.0 + 29.0 / 60) / 24;
    for (const bool located : {false, true}) {
        for (const bool precise : {true, false}) {
            for (const bool precessionOn : {false, true}) {
                for (const Body& b : kBodies) {
                    const ::Body body = *BodyNamed(b.label);
                    SceneFixture f;
                    f.state.observer.located = located;
                    f.state.observer.latitude = 48.137;
                    f.state.observer.longitude = 11.575;
                    f.state.precisePositions = precise;
                    f.state.precessionOn = precessionOn;
                    f.state.chartYear = 1900;
                    f.state.objectClassShown[static_cast<std::size_t>(b.objectClass)] = true;
                    const std::string where = std::string(b.label) + (located ? " München" : " ohne Ort") +
                                              (precise ? " genau" : " vereinfacht") + (precessionOn ? " 1900" : " 2004");
                    double raHours = 0.0, dec = 0.0;
                    ASSERT_TRUE(BodyOnChart(f.state, body, jd, raHours, dec)) << where;

                    // Drawn: centred on its place, its picture sits on the centre pixel.
                    f.state.centreRa = raHours * 15.0;
                    f.state.centreDec = dec;
                    f.state.zoom = 11.6375;
                    const Painted p = Paint(f, jd);
                    ASSERT_EQ(p.symbols.size(), 1u) << where;
                    EXPECT_EQ(p.symbols[0].x1, 493 + b.pictureDx) << where;
                    EXPECT_EQ(p.symbols[0].y1, 347 + b.pictureDy) << where;

                    // Clicked: the centre pixel finds it.
                    ChartView view;
                    view.build(f.state, 986, 694);
                    const SkyToPixel toPixel = [&view](double ra, double d, int& x, int& y) {
                        const ProjectedPoint q = view.project(ra, d);
                        x = q.x;
                        y = q.y;
                        return ChartView::isStrictlyVisible(q);
                    };
                    const ChartHit hit = FindDrawnObject(f.state, jd, {}, toPixel, 493, 347);
                    EXPECT_EQ(hit.kind, ChartHit::Kind::Body) << where;
                    EXPECT_EQ(hit.body, body) << where;

                    // The information box gives that place.
                    InfoInstant when;
                    when.jdUt = jd;
                    when.nightStartJdUt = 2461391.5 + 11.0 / 24;
                    when.utcOffsetMinutes = 60;
                    const std::string box = BodyInfoText(f.state, body, when);
                    EXPECT_NE(box.find("alpha = " + RightAscensionText(raHours)), std::string::npos) << where;
                    EXPECT_NE(box.find("delta = " + FormatDegrees(dec)), std::string::npos) << where;

                    // Followed: the centre goes there.
                    for (int target = 1; target <= kFollowBoxItems; ++target) {
                        if (BodyFollowed(FollowTargetOfNumber(target)) != body)
                            continue;
                        double centreRa = 0.0, centreDec = 0.0;
                        FollowCentre(f.state, target, jd, centreRa, centreDec);
                        EXPECT_NEAR(centreRa, raHours * 15.0, 1e-9) << where;
                        EXPECT_NEAR(centreDec, dec, 1e-9) << where;
                    }

                    // The object list and the search: the same place on the catalogue's frame.
                    ChartState catalogueFrame = f.state;
                    catalogueFrame.precessionOn = false;
                    double raCatalogue = 0.0, decCatalogue = 0.0, raSearch = -1.0, decSearch = -1.0;
                    ASSERT_TRUE(BodyOnChart(catalogueFrame, body, jd, raCatalogue, decCatalogue));
                    ASSERT_TRUE(BodyOnCatalogueFrame(f.state, body, jd, raSearch, decSearch));
                    EXPECT_EQ(raSearch, raCatalogue) << where;
                    EXPECT_EQ(decSearch, decCatalogue) << where;
                    if (body != ::Body::Pluto && body != ::Body::Ceres) {
                        double raList = -1.0, decList = -1.0;
                        BodyCoordinates(f.state, b.label, jd, raList, decList);
                        EXPECT_EQ(raList, raCatalogue) << where;
                        EXPECT_EQ(decList, decCatalogue) << where;
                    }

                    // The telescope: sent to the apparent place made from it, its report of that
                    // place lands on it (within a thousandth of a second of arc); the altitude
                    // is that place's.
                    double raDate = 0.0, decDate = 0.0, raBack = 0.0, decBack = 0.0;
                    ASSERT_TRUE(BodyPlaceOfDate(f.state, body, jd, raDate, decDate)) << where;
                    DateToChart(f.state, jd, raDate, decDate, raBack, decBack);
                    EXPECT_NEAR(raBack, raHours, 1e-3 / 54000.0 / std::cos(dec * kPi / 180)) << where;
                    EXPECT_NEAR(decBack, dec, 1e-3 / 3600.0) << where;
                    if (located) {
                        double alt = 0.0, az = 0.0, altDate = 0.0, azDate = 0.0;
                        ChartPointHorizontal(f.state, jd, raHours * 15.0, dec, alt, az);
                        ApparentHorizontal(f.state.observer, jd, raDate, decDate, altDate, azDate);
                        EXPECT_NEAR(alt, altDate, 1e-9) << where;
                        EXPECT_NEAR(az, azDate, 1e-9) << where;
                    }
                }
            }
        }
    }
}

// Paints every body twice, on the two hemispheres round right ascension 0 and 180 deg.
std::vector<CanvasCall> BothHemispheres(double jd)
{
    SceneFixture f;
    for (int i = 0; i <= 10; ++i)
        f.state.objectClassShown[static_cast<std::size_t>(i)] = true;
    f.state.zoom = 0.5; // the whole hemisphere on the surface
    std::vector<CanvasCall> symbols;
    for (double centre : {0.0, 180.0}) {
        f.state.centreRa = centre;
        for (const CanvasCall& c : Paint(f, jd).symbols)
            symbols.push_back(c);
    }
    return symbols;
}

TEST(SolarSystem, BodiesStayOnTheSkyBeforeJdZero)
{
    for (double jd : {-0.75, -2.0e5, -3.0e6}) {
        const std::vector<CanvasCall> symbols = BothHemispheres(jd);
        // Each body is on one hemisphere (or, rarely, on the circle between them).
        EXPECT_GE(symbols.size(), 10u) << jd;
        EXPECT_LE(symbols.size(), 11u) << jd;
        for (const CanvasCall& c : symbols) {
            EXPECT_GE(c.x1, 493 - 347 - 9) << jd;
            EXPECT_LE(c.x1, 493 + 347) << jd;
            EXPECT_GE(c.y1, 0 - 9) << jd;
            EXPECT_LE(c.y1, 694) << jd;
        }
    }
}

TEST(MoonPhase, StepAndPicture)
{
    struct Case { int step; Symbol picture; };
    const Case cases[] = {{0, Symbol::NewMoon}, {8, Symbol::NewMoon}, {-8, Symbol::NewMoon}, {4, Symbol::FullMoon}, {-4, Symbol::FullMoon}, {1, Symbol::WaxingCrescent}, {-7, Symbol::WaxingCrescent},
                          {2, Symbol::FirstQuarter}, {3, Symbol::WaxingGibbous}, {5, Symbol::WaningGibbous}, {6, Symbol::LastQuarter}, {7, Symbol::WaningCrescent}, {-1, Symbol::WaningCrescent}, {-6, Symbol::FirstQuarter}};
    for (const Case& c : cases)
        EXPECT_EQ(MoonPhaseSymbol(c.step), c.picture) << c.step;

    // Eighths of a turn between the Moon's right ascension and the Sun's longitude, halves to even.
    EXPECT_EQ(MoonPhaseStep(kPi, 0.0), 4);
    EXPECT_EQ(MoonPhaseStep(0.0, 2.0 * kPi), -8);
    EXPECT_EQ(MoonPhaseStep(2.0 * kPi, 0.0), 8);
    EXPECT_EQ(MoonPhaseStep(kPi / 8, 0.0), 0);      // exactly half a step: to even
    EXPECT_EQ(MoonPhaseStep(0.0, kPi / 8), 0);
    EXPECT_EQ(MoonPhaseStep(kPi / 4 * 1.01, 0.0), 1);
    EXPECT_EQ(MoonPhaseStep(1.0, 1.0 + kPi / 4 * 6.9), -7);
}

TEST(MoonPhase, NewAndFullMoonOnTheChart)
{
    // The new Moon of 6 January 2000, 18:14, and the full Moon of 21 January 2000, 4:40.
    struct Case { double jd; Symbol picture; };
    for (const Case& c : {Case{2451550.26, Symbol::NewMoon}, Case{2451564.69, Symbol::FullMoon}, Case{kJd, Symbol::WaningCrescent}}) {
        std::vector<CanvasCall> moons;
        SceneFixture f;
        f.state.objectClassShown[IndexOf(ObjectClass::Moon)] = true;
        f.state.zoom = 0.5;
        for (double centre : {0.0, 180.0}) {
            f.state.centreRa = centre;
            for (const CanvasCall& m : Paint(f, c.jd).symbols)
                moons.push_back(m);
        }
        ASSERT_EQ(moons.size(), 1u) << c.jd;
        EXPECT_EQ(moons[0].symbol, c.picture) << c.jd;
    }
}

TEST(ChartViewLongRun, AnUnboundedCentreProjectsLikeTheSameCentreWithinOneTurn)
{
    // Following "Achse fest" for a long run adds 0.2 deg per tick without bound.
    for (const double turns : {1.0e9, 1.0e9 + 0.2, -3.6e8 - 45.5}) {
        ChartState far, near;
        far.centreRa = turns;
        near.centreRa = std::fmod(turns, 360.0);
        far.centreDec = near.centreDec = 37.0;
        ChartView a, b;
        a.build(far, 986, 694);
        b.build(near, 986, 694);
        for (double ra = 0.0; ra < 2 * kPi; ra += 0.05) {
            for (double dec = -1.5; dec <= 1.5; dec += 0.25) {
                const ProjectedPoint p = a.project(ra, dec), q = b.project(ra, dec);
                ASSERT_EQ(p.x, q.x) << turns << " " << ra << " " << dec;
                ASSERT_EQ(p.y, q.y) << turns << " " << ra << " " << dec;
                ASSERT_EQ(p.cosDistance, q.cosDistance) << turns << " " << ra << " " << dec;
            }
        }
    }
}

TEST(BodyPictures, TheMoonOnTheChartImage)
{
    // The crescent of kJd lit on the left, drawn through the real surface around its point.
    SceneFixture f;
    f.state.objectClassShown[IndexOf(ObjectClass::Moon)] = true;
    f.state.centreRa = 222.465937258083;
    f.state.centreDec = -10.907519144284;
    ChartScene scene = f.scene();
    scene.chartInstant = [] { return kJd; };
    const QImage image = PaintChartImage(scene, 200, 100);
    // Point (100, 50); the picture covers (93..107, 43..57), the label starts at (104, 54).
    EXPECT_EQ(image.pixel(93, 50), 0xFFFFFFFFu) << "lit limb on the left";
    EXPECT_EQ(image.pixel(94, 50), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(100, 47), 0xFF000000u) << "dark middle: the sky shows through";
    EXPECT_EQ(image.pixel(107, 50), 0xFFFFFFFFu) << "the outline on the right";
}

} // namespace
