// The view commands of menu and toolbar: their bounds, check marks and repaint rules, and
// dragging the chart with the pointer.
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
        form->S16C();
        EXPECT_DOUBLE_EQ(state().zoom, expected);
        EXPECT_EQ(form->repaintCount(), before + 1);
    }
    EXPECT_EQ(state().zoom, 11.6375);
    int before = form->repaintCount();
    form->S16C();
    EXPECT_EQ(state().zoom, 11.6375);
    EXPECT_EQ(form->repaintCount(), before);

    state().zoom = 1.25;
    for (double expected : {1.0, 0.8, 0.64, 0.512, 0.5}) {
        child<QToolButton>("S17")->click();
        EXPECT_DOUBLE_EQ(state().zoom, expected);
    }
    before = form->repaintCount();
    form->S17C();
    EXPECT_EQ(state().zoom, 0.5);
    EXPECT_EQ(form->repaintCount(), before);
}

TEST_F(WindowTest, MagnitudeLimitClampsAtZeroAndStillRepaints)
{
    for (int i = 0; i < 6; ++i)
        action("S9C")->trigger();
    EXPECT_EQ(state().magLimit, 0.0);
    const int before = form->repaintCount();
    action("S9C")->trigger();
    EXPECT_EQ(state().magLimit, 0.0);
    EXPECT_EQ(form->repaintCount(), before + 1);
    action("S8C")->trigger();
    EXPECT_EQ(state().magLimit, 1.0);
}

TEST_F(WindowTest, StarSizeStaysBetweenOneAndNineteen)
{
    for (int i = 0; i < 4; ++i)
        action("S10C")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 1.0);
    int before = form->repaintCount();
    action("S10C")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 1.0);
    EXPECT_EQ(form->repaintCount(), before);

    state().starSizeDivisor = 5.0;
    for (int i = 0; i < 14; ++i)
        action("S11C")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 19.0);
    before = form->repaintCount();
    action("S11C")->trigger();
    EXPECT_EQ(state().starSizeDivisor, 19.0);
    EXPECT_EQ(form->repaintCount(), before);
}

TEST_F(WindowTest, LabelModesAndTheirCheckMarks)
{
    action("S7C")->trigger();
    EXPECT_EQ(state().starLabelMode, 1);
    EXPECT_TRUE(action("S7C")->isChecked());
    action("S12C")->trigger();
    EXPECT_EQ(state().starLabelMode, 2);
    EXPECT_TRUE(action("S12C")->isChecked());
    EXPECT_TRUE(action("S7C")->isChecked()); // each command sets only its own check mark
    action("S12C")->trigger();
    EXPECT_EQ(state().starLabelMode, 0);
    EXPECT_FALSE(action("S12C")->isChecked());

    child<QToolButton>("S7")->click(); // the toolbar button runs the same command
    EXPECT_EQ(state().starLabelMode, 1);

    for (int expected : {1, 2, 3, 0}) {
        action("S25C")->trigger();
        EXPECT_EQ(state().constellationNameMode, expected);
        EXPECT_EQ(action("S25C")->isChecked(), expected != 0);
    }
}

TEST_F(WindowTest, LayerSwitchesInvertTheirFieldAndCheckMark)
{
    struct Switch {
        const char* action;
        bool ChartState::*field;
        bool initially;
    };
    const Switch switches[] = {{"S6C", &ChartState::colouredStars, true},
                               {"S5C", &ChartState::showConstellationLines, false},
                               {"S14C", &ChartState::showBoundaries, false},
                               {"S13C", &ChartState::showGrid, false},
                               {"S15C", &ChartState::showEcliptic, false},
                               {"M38Click", &ChartState::showZodiac, false},
                               {"M7Click", &ChartState::showEquinox, false},
                               {"M35Click", &ChartState::showStarInfo, true}};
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

TEST_F(WindowTest, PlanetsInvertEachSwitchedItemOfAMixedSelection)
{
    auto* cl1 = child<QListWidget>("CL1");
    cl1->item(2)->setCheckState(Qt::Checked); // "Mars", as a user's click
    EXPECT_TRUE(state().objectClassShown[2]);
    const int before = form->repaintCount();
    action("S31C")->trigger();
    EXPECT_EQ(form->repaintCount(), before + 1);
    for (int i = 0; i < 13; ++i) {
        const bool expected = i != 2 && i != 8 && i != 11 && i != 12;
        EXPECT_EQ(cl1->item(i)->checkState() == Qt::Checked, expected) << i;
        EXPECT_EQ(state().objectClassShown[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_TRUE(action("S31C")->isChecked());
}

TEST_F(WindowTest, PanningMovesTheCentreByTenDegreesWithoutBounds)
{
    for (int i = 0; i < 10; ++i)
        child<QToolButton>("S27")->click();
    EXPECT_EQ(state().centreDec, 100.0);
    action("S23C")->trigger();
    EXPECT_EQ(state().centreRa, -10.0);
    action("S24C")->trigger();
    action("S24C")->trigger();
    EXPECT_EQ(state().centreRa, 10.0);
    action("S26C")->trigger();
    EXPECT_EQ(state().centreDec, 90.0);
}

TEST_F(WindowTest, DraggingTurnsTheSkyOneDegreePerMoveEvent)
{
    state().showStarInfo = false; // every press starts a drag
    auto* pb1 = child<QWidget>("PB1");
    QTest::mousePress(pb1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form->dragActive());
    const int before = form->repaintCount();
    for (int i = 1; i <= 7; ++i)
        QTest::mouseMove(pb1, QPoint(100 + 50 * i, 100 - i));
    form->PB1MouseMove(450, 93); // an unchanged position still repaints
    EXPECT_EQ(state().centreRa, 7.0);
    EXPECT_EQ(state().centreDec, -7.0);
    EXPECT_EQ(form->repaintCount(), before + 8);
    QTest::mouseRelease(pb1, Qt::LeftButton, {}, QPoint(450, 93));
    EXPECT_FALSE(form->dragActive());
    form->PB1MouseMove(10, 10);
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
    form->PB1P();
    const ViewGeometry& g = form->viewGeometry();
    ASSERT_GT(form->drawnLabels().size(), 100u);
    int sx = -1, sy = -1;
    for (const std::string& entry : form->drawnLabels().entries())
        if (entry.find("\tCMa Alpha,Sirius") != std::string::npos)
            std::sscanf(entry.c_str(), "%d\t%d", &sx, &sy);
    ASSERT_GE(sx, 0) << "Sirius was not drawn";
    EXPECT_NEAR(sx, g.centreX, 3);
    EXPECT_NEAR(sy, g.centreY, 3);

    form->PB1MouseDown(Qt::RightButton, sx + 4, sy + 4);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(form->dragActive());
    EXPECT_TRUE(shownText.startsWith("CMa Alpha,Sirius\n\rSternbild: Großer Hund\n\r")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rm = -1.4")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rr = 8.6")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\ralpha = 6h45'")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("\n\rdelta = -16°4")) << shownText.toStdString();

    // Five pixels away is no hit: the press starts a drag instead.
    form->PB1MouseDown(Qt::LeftButton, sx + 5, sy);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(form->dragActive());
    form->PB1MouseUp(Qt::LeftButton);

    // With the star information off, a press on the star drags too.
    action("M35Click")->trigger();
    form->PB1MouseDown(Qt::LeftButton, sx, sy);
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
