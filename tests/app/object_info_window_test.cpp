// A press on a drawn body or deep-sky mark opens its information box, with the observer's lines
// once a location is set; a press beside them still drags.
#include "tests/support/window_fixture.h"

#include "core/body_place.h"

#include <QTime>

namespace {

class InfoBoxWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->setClockSource([] { return QTime(22, 0, 0); });
        state().dateYear = 2024;
        state().dateMonth = 3;
        state().dateDay = 1;
        state().objectClassShown.fill(true);
        form->setInfoBoxShower([this](const QString& text, const QPoint&) {
            shownText = text;
            ++boxes;
        });
    }

    // Centres the chart on a point (degrees), paints, and presses on the centre plus (dx, dy).
    void pressNear(double raDegrees, double decDegrees, int dx, int dy)
    {
        state().centreRa = raDegrees;
        state().centreDec = decDegrees;
        form->repaintChart();
        const ViewGeometry& g = form->viewGeometry();
        form->pressOnChart(Qt::LeftButton, g.centreX + dx, g.centreY + dy);
    }

    QString shownText;
    int boxes = 0;
};

TEST_F(InfoBoxWindowTest, PressOnAPlanetOpensItsBox)
{
    double raHours = 0.0, dec = 0.0;
    ASSERT_TRUE(BodyOnChart(state(), Body::Jupiter, form->chartInstantNow(), raHours, dec));
    pressNear(raHours * 15.0, dec, 3, -3);
    ASSERT_EQ(boxes, 1);
    EXPECT_FALSE(form->dragActive());
    EXPECT_TRUE(shownText.startsWith("Jupiter\n\rEntfernung = ")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rm = -2,")) << shownText.toStdString();
    EXPECT_FALSE(shownText.contains("Höhe"));

    // Beside the picture the press drags.
    pressNear(raHours * 15.0, dec, 0, 9);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(form->dragActive());
    form->releaseOnChart(Qt::LeftButton);

    // A hidden planet answers no press.
    state().objectClassShown[IndexOf(ObjectClass::Jupiter)] = false;
    pressNear(raHours * 15.0, dec, 0, 0);
    EXPECT_EQ(boxes, 1);
    form->releaseOnChart(Qt::LeftButton);
}

TEST_F(InfoBoxWindowTest, PressOnADeepSkyMarkOpensItsBoxWithTheObserversLines)
{
    ObserverSettings berlin;
    berlin.located = true;
    berlin.placeName = "Berlin";
    berlin.zoneId = "Europe/Berlin";
    berlin.latitude = 52.52;
    berlin.longitude = 13.40;
    form->setObserver(berlin);
    // M 13, the Hercules cluster, 16h41.7m +36deg28' (J2000).
    pressNear(250.42, 36.46, 1, 1);
    ASSERT_EQ(boxes, 1);
    EXPECT_TRUE(shownText.startsWith("M 13\n\rNGC 6205")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rArt = Kugelsternhaufen\n\r")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rHöhe = ")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rAzimut = ")) << shownText.toStdString();
    // At 52.5 deg north a point at +36.5 deg passes its lower culmination 1 deg below the
    // horizon: it sets for less than two hours around 18 h CET (the sidereal time is 16h42m
    // at 6 h CET on 2 March, when it culminates).
    EXPECT_TRUE(shownText.contains("\n\rUntergang = 17:")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rAufgang = 18:")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rKulmination = 06:")) << shownText.toStdString();
}

TEST_F(InfoBoxWindowTest, SeveralObjectsUnderTheClickAreOfferedNearestFirst)
{
    // M 42 drawn at its size (zoom 6 with the NGC and IC objects), and the Trapezium's stars in
    // front of it: a press on a star offers them all, the star first; no choice opens nothing,
    // choosing the nebula opens its box. (Inside an outline far from its centre: the core's
    // ObjectsUnderPointer table.)
    state().showNgcIc = true;
    state().zoom = 6.0;
    state().magLimit = 6.0;
    state().objectClassShown.fill(false);
    state().objectClassShown[IndexOf(ObjectClass::DeepSky)] = true;
    pressNear(83.82, -5.39, 2000, 2000); // paints; a press far outside opens nothing
    form->releaseOnChart(Qt::LeftButton);
    ASSERT_EQ(boxes, 0);
    int starX = -1, starY = -1;
    for (const std::string& entry : form->drawnLabels().entries())
        if (entry.find("Ori Theta1") != std::string::npos) {
            const auto tab = entry.find('\t');
            starX = std::stoi(entry.substr(0, tab));
            starY = std::stoi(entry.substr(tab + 1));
            break;
        }
    ASSERT_GE(starX, 0) << "the Trapezium is drawn";

    // No choice: no box and no drag.
    objectChoice = -1;
    form->pressOnChart(Qt::LeftButton, starX, starY);
    EXPECT_EQ(boxes, 0);
    EXPECT_FALSE(form->dragActive());
    const QString offered = offeredObjects.join(" | ");
    ASSERT_GE(offeredObjects.size(), 2) << offered.toStdString();
    EXPECT_TRUE(offeredObjects[0].startsWith("Ori Theta1") && offeredObjects[0].endsWith(QString::fromUtf8("– Stern")))
        << offered.toStdString();
    const qsizetype nebula = offeredObjects.indexOf(QString::fromUtf8("M 42 – Sternentstehungsgebiet"));
    ASSERT_GE(nebula, 1) << offered.toStdString();

    // The nebula chosen: its box.
    objectChoice = static_cast<int>(nebula);
    form->pressOnChart(Qt::LeftButton, starX, starY);
    ASSERT_EQ(boxes, 1);
    EXPECT_TRUE(shownText.startsWith("M 42\n\r")) << shownText.toStdString();
    EXPECT_FALSE(form->dragActive());
}

TEST_F(InfoBoxWindowTest, AStarsBoxGainsTheObserversLines)
{
    // Sirius (6h45m, -16deg43') from Berlin rises and sets; the box keeps the star's data above
    // the observer's lines. The bodies are hidden so that only the star is found.
    ObserverSettings berlin;
    berlin.located = true;
    berlin.placeName = "Berlin";
    berlin.zoneId = "Europe/Berlin";
    berlin.latitude = 52.52;
    berlin.longitude = 13.40;
    form->setObserver(berlin);
    state().objectClassShown.fill(false);
    pressNear(101.29, -16.72, 0, 0);
    ASSERT_EQ(boxes, 1);
    EXPECT_TRUE(shownText.startsWith("Sirius (α CMa)\n\rα CMa, 9 CMa, HIP 32349, HD 48915\n\rSternbild: Großer Hund\n\r")) << shownText.toStdString();
    for (const char* line : {"\n\rHöhe = ", "\n\rAzimut = ", "\n\rAufgang = ", "\n\rKulmination = ", "\n\rUntergang = "})
        EXPECT_TRUE(shownText.contains(QString::fromUtf8(line))) << line << "\n" << shownText.toStdString();
}

} // namespace

namespace {

TEST_F(InfoBoxWindowTest, APressOnAFaintStarShowsItsNumberAndMagnitude)
{
    // HIP 1 (V 9.10), none of the catalogue's stars: with the faint stars on it is drawn, and a
    // press on its dot tells its number, not a made-up name.
    state().faintStars = true;
    state().magLimit = 10.5;
    state().zoom = 11.0;
    pressNear(0.0522, 1.1112, 400, 400); // paints; a press far off in empty sky opens no box
    const int before = boxes;
    const ViewGeometry& g = form->viewGeometry();
    int bestX = 0, bestY = 0, bestDistance = 1 << 30;
    for (const std::string& entry : form->drawnLabels().entries()) {
        const auto tab = entry.find('\t'), second = entry.find('\t', tab + 1);
        const int x = std::stoi(entry.substr(0, tab)), y = std::stoi(entry.substr(tab + 1, second - tab - 1));
        const int distance = (x - g.centreX) * (x - g.centreX) + (y - g.centreY) * (y - g.centreY);
        if (entry.compare(second + 1, 1, "\x1f") == 0 && distance < bestDistance) {
            bestDistance = distance;
            bestX = x;
            bestY = y;
        }
    }
    ASSERT_LT(bestDistance, 25) << "no faint star drawn near the centre";
    form->pressOnChart(Qt::LeftButton, bestX, bestY);
    ASSERT_EQ(boxes, before + 1);
    EXPECT_TRUE(shownText.startsWith("HIP 1\n")) << shownText.toStdString();
    // V 9.10 in the Hipparcos Catalogue (ESA 1997); the source keeps steps of 0.05 mag.
    const qsizetype at = shownText.indexOf("m = ");
    ASSERT_GE(at, 0) << shownText.toStdString();
    EXPECT_NEAR(shownText.mid(at + 4, 4).replace(',', '.').toDouble(), 9.10, 0.051) << shownText.toStdString();
}

} // namespace
