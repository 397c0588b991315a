// The view commands of menu and toolbar: their bounds, check marks and repaint rules, and
// dragging the chart with the pointer.
#include "app/command_table.h"
#include "tests/support/window_fixture.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <cstdio>

TEST_F(WindowTest, ZoomStepsStopAtTheirBoundsWithoutRepainting)
{
    const double in[] = {1.5625, 1.953125, 2.44140625, 3.0517578125, 3.814697265625, 4.76837158203125,
                         5.9604644775390625, 7.450580596923828, 9.313225746154785, 11.6375};
    for (double expected : in) {
        const int before = form->repaintCount();
        form->zoomIn();
        EXPECT_DOUBLE_EQ(state().zoom, expected);
        EXPECT_EQ(form->repaintCount(), before + 1);
    }
    EXPECT_EQ(state().zoom, 11.6375);
    int before = form->repaintCount();
    form->zoomIn();
    EXPECT_EQ(state().zoom, 11.6375);
    EXPECT_EQ(form->repaintCount(), before);

    state().zoom = 1.25;
    for (double expected : {1.0, 0.8, 0.64, 0.512, 0.5}) {
        child<QToolButton>("zoomOutButton")->click();
        EXPECT_DOUBLE_EQ(state().zoom, expected);
    }
    before = form->repaintCount();
    form->zoomOut();
    EXPECT_EQ(state().zoom, 0.5);
    EXPECT_EQ(form->repaintCount(), before);
}

TEST_F(WindowTest, MagnitudeLimitClampsAtZeroAndStillRepaints)
{
    for (int i = 0; i < 6; ++i)
        action("showOnlyBrighterStars")->trigger();
    EXPECT_EQ(state().magLimit, 0.0);
    const int before = form->repaintCount();
    action("showOnlyBrighterStars")->trigger();
    EXPECT_EQ(state().magLimit, 0.0);
    EXPECT_EQ(form->repaintCount(), before + 1);
    action("showFainterStars")->trigger();
    EXPECT_EQ(state().magLimit, 1.0);
}

TEST_F(WindowTest, StarSizeStaysBetweenOneAndNineteen)
{
    for (int i = 0; i < 4; ++i)
        action("enlargeStars")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 1.0);
    int before = form->repaintCount();
    action("enlargeStars")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 1.0);
    EXPECT_EQ(form->repaintCount(), before);

    state().starSizeDivisor = 5.0;
    for (int i = 0; i < 14; ++i)
        action("shrinkStars")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 19.0);
    before = form->repaintCount();
    action("shrinkStars")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 19.0);
    EXPECT_EQ(form->repaintCount(), before);
}

TEST_F(WindowTest, LabelModesAndTheirCheckMarks)
{
    action("toggleStarNames")->trigger();
    EXPECT_EQ(state().starLabelMode, 1);
    EXPECT_TRUE(action("toggleStarNames")->isChecked());
    action("toggleStarDesignations")->trigger();
    EXPECT_EQ(state().starLabelMode, 2);
    EXPECT_TRUE(action("toggleStarDesignations")->isChecked());
    EXPECT_TRUE(action("toggleStarNames")->isChecked()); // each command sets only its own check mark
    action("toggleStarDesignations")->trigger();
    EXPECT_EQ(state().starLabelMode, 0);
    EXPECT_FALSE(action("toggleStarDesignations")->isChecked());

    child<QToolButton>("starNamesButton")->click(); // the toolbar button runs the same command
    EXPECT_EQ(state().starLabelMode, 1);

    for (int expected : {1, 2, 3, 0}) {
        action("cycleConstellationNames")->trigger();
        EXPECT_EQ(state().constellationNameMode, expected);
        EXPECT_EQ(action("cycleConstellationNames")->isChecked(), expected != 0);
    }
}

TEST_F(WindowTest, LayerSwitchesInvertTheirFieldAndCheckMark)
{
    struct Switch {
        const char* action;
        bool ChartState::*field;
        bool initially;
    };
    const Switch switches[] = {{"toggleColouredStars", &ChartState::colouredStars, true},
                               {"toggleConstellationLines", &ChartState::showConstellationLines, false},
                               {"toggleBoundaries", &ChartState::showBoundaries, false},
                               {"toggleGrid", &ChartState::showGrid, false},
                               {"toggleEcliptic", &ChartState::showEcliptic, false},
                               {"toggleZodiac", &ChartState::showZodiac, false},
                               {"toggleEquinox", &ChartState::showEquinox, false},
                               {"toggleMilkyWay", &ChartState::showMilkyWay, false},
                               {"toggleNgcIc", &ChartState::showNgcIc, false},
                               {"toggleStarInfo", &ChartState::showStarInfo, true}};
    for (const Switch& s : switches) {
        EXPECT_EQ(state().*s.field, s.initially) << s.action;
        const int before = form->repaintCount();
        action(s.action)->trigger();
        EXPECT_EQ(state().*s.field, !s.initially) << s.action;
        EXPECT_EQ(action(s.action)->isChecked(), !s.initially) << s.action;
        EXPECT_EQ(form->repaintCount(), before + 1) << s.action;
        action(s.action)->trigger();
        EXPECT_EQ(state().*s.field, s.initially) << s.action;
        EXPECT_EQ(action(s.action)->isChecked(), s.initially) << s.action;
    }
}

TEST_F(WindowTest, TheDeepSkyLimitStepsRoundAndShowsInItsMenuItem)
{
    QAction* limit = action("cycleDeepSkyLimit");
    const QChar key = AccessKeyOf(limit->text());
    ASSERT_FALSE(key.isNull());
    EXPECT_EQ(QString(limit->text()).remove('&'), "Deep-Sky bis Größe 10");
    for (const char* shown : {"Deep-Sky bis Größe 12", "Deep-Sky bis Größe 14", "Deep-Sky bis Größe 8", "Deep-Sky bis Größe 10"}) {
        const int before = form->repaintCount();
        limit->trigger();
        EXPECT_EQ(QString(limit->text()).remove('&'), QString::fromUtf8(shown));
        EXPECT_EQ(AccessKeyOf(limit->text()), key) << shown;
        EXPECT_EQ(form->repaintCount(), before + 1) << shown;
    }
    EXPECT_EQ(state().deepSkyMagLimit, 10.0);
    EXPECT_EQ(state().magLimit, 6.0) << "the stars' limit stays";
}

TEST_F(WindowTest, PlanetsInvertEachSwitchedItemOfAMixedSelection)
{
    auto* objectClassList = child<QListWidget>("objectClassList");
    EXPECT_FALSE(action("togglePlanets")->isChecked());
    objectClassList->item(2)->setCheckState(Qt::Checked); // "Mars", as a user's click
    EXPECT_TRUE(state().objectClassShown[IndexOf(ObjectClass::Mars)]);
    EXPECT_TRUE(action("togglePlanets")->isChecked()) << "a planet is drawn";
    const int before = form->repaintCount();
    action("togglePlanets")->trigger();
    EXPECT_EQ(form->repaintCount(), before + 1);
    for (int i = 0; i < 13; ++i) {
        const bool expected = i != 2 && i != 8 && i != 11 && i != 12;
        EXPECT_EQ(objectClassList->item(i)->checkState() == Qt::Checked, expected) << i;
        EXPECT_EQ(state().objectClassShown[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_TRUE(action("togglePlanets")->isChecked());
}

TEST_F(WindowTest, PanningMovesTheCentreByTenDegreesWithoutBounds)
{
    for (int i = 0; i < 10; ++i)
        child<QToolButton>("panUpButton")->click();
    EXPECT_EQ(state().centreDec, 100.0);
    action("panLeft")->trigger();
    EXPECT_EQ(state().centreRa, -10.0);
    action("panRight")->trigger();
    action("panRight")->trigger();
    EXPECT_EQ(state().centreRa, 10.0);
    action("panDown")->trigger();
    EXPECT_EQ(state().centreDec, 90.0);
}

TEST_F(WindowTest, DraggingTurnsTheSkyOneDegreePerMoveEvent)
{
    state().showStarInfo = false; // every press starts a drag
    auto* paintBox = child<QWidget>("paintBox");
    QTest::mousePress(paintBox, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form->dragActive());
    const int before = form->repaintCount();
    for (int i = 1; i <= 7; ++i)
        QTest::mouseMove(paintBox, QPoint(100 + 50 * i, 100 - i));
    form->moveOnChart(450, 93); // an unchanged position still repaints
    EXPECT_EQ(state().centreRa, 7.0);
    EXPECT_EQ(state().centreDec, -7.0);
    EXPECT_EQ(form->repaintCount(), before + 8);
    QTest::mouseRelease(paintBox, Qt::LeftButton, {}, QPoint(450, 93));
    EXPECT_FALSE(form->dragActive());
    form->moveOnChart(10, 10);
    EXPECT_EQ(state().centreRa, 7.0);
}

TEST_F(WindowTest, PressOnARecordedStarOpensItsInformation)
{
    QString shownText;
    QPoint shownAt;
    int boxes = 0;
    form->setInfoBoxShower([&](const QString& text, const QPoint& at) {
        shownText = text;
        shownAt = at;
        ++boxes;
    });
    // Centre the chart on Sirius and paint, so the drawn-label list holds it near the centre.
    state().centreRa = 101.3;
    state().centreDec = -16.7;
    form->repaintChart();
    const ViewGeometry& g = form->viewGeometry();
    ASSERT_GT(form->drawnLabels().size(), 100u);
    int sx = -1, sy = -1;
    for (const std::string& entry : form->drawnLabels().entries())
        if (entry.find("\tCMa Alpha,Sirius") != std::string::npos)
            std::sscanf(entry.c_str(), "%d\t%d", &sx, &sy);
    ASSERT_GE(sx, 0) << "Sirius was not drawn";
    EXPECT_NEAR(sx, g.centreX, 3);
    EXPECT_NEAR(sy, g.centreY, 3);

    form->pressOnChart(Qt::RightButton, sx + 4, sy + 4);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(form->dragActive());
    EXPECT_TRUE(shownText.startsWith("Sirius (α CMa)\n\rα CMa, 9 CMa, HIP 32349, HD 48915\n\rSternbild: Großer Hund\n\r")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rm = -1.4")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rr = 8.6")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\ralpha = 6h45'")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rdelta = -16°4")) << shownText.toStdString();

    // Five pixels away is no hit: the press starts a drag instead.
    form->pressOnChart(Qt::LeftButton, sx + 5, sy);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(form->dragActive());
    form->releaseOnChart(Qt::LeftButton);

    // With the star information off, a press on the star drags too.
    action("toggleStarInfo")->trigger();
    form->pressOnChart(Qt::LeftButton, sx, sy);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(form->dragActive());
}

TEST(InfoBoxPosition, StaysOnTheScreen)
{
    const QSize screen(1400, 1000);
    EXPECT_EQ(InfoBoxPosition(QPoint(500, 400), screen), QPoint(520, 400));
    EXPECT_EQ(InfoBoxPosition(QPoint(1300, 400), screen), QPoint(1100, 400));
    EXPECT_EQ(InfoBoxPosition(QPoint(500, 800), screen), QPoint(520, 680));
    EXPECT_EQ(InfoBoxPosition(QPoint(1180, 700), screen), QPoint(1200, 700));
}
