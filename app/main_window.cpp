// The main window's shared parts that every area of controls uses: the paint, the status line,
// the clock, the check marks, the side panel and the window's colours.
#include "app/main_window.h"

#include "app/language.h"
#include "core/apparent_place.h"
#include "core/shown_names.h"

#include "app/date_field.h"
#include "astro/angle_constants.h"
#include "core/observer.h"

#include "app/night_palette.h"
#include "app/program_style.h"
#include "app/paint_box.h"
#include "app/side_panel.h"
#include "app/start_options.h"
#include "app/toolbar_icons.h"
#include "core/drawn_label_list.h"
#include "chart/night_mode.h"
#include "chart/painter.h"
#include "chart/qt_chart_canvas.h"
#include "core/sky_positions.h"
#include "core/chart_instant.h"
#include "core/object_list.h"
#include "core/status_line.h"
#include "core/time_of_day.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

MainWindow::~MainWindow() = default;

void MainWindow::fillObjectList()
{
    // Shown in the language in use, each entry keeps the text the lists look it up by.
    QList<QPair<QString, QString>> entries; // shown, looked up by
    for (Body body : kObjectListBodies)
        entries.append({QString::fromStdString(" " + BodyShownName(body)), QString::fromStdString(ObjectListEntry(body))});
    for (const std::string& name : ObjectListStarNames(document_.catalogues().starNames))
        entries.append({QString::fromStdString(ShownStarName(name)), QString::fromStdString(name)});
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    objectList_->clear();
    for (const auto& [shown, key] : entries) {
        auto* item = new QListWidgetItem(shown, objectList_);
        item->setData(kListEntryRole, key);
    }
}

void MainWindow::quit()
{
    close();
}

void MainWindow::reportCatalogueFailure(const CatalogueError& error)
{
    failure_(StartupFailureText(error));
}

// ---------------------------------------------------------------------------------------------
// Paint

void MainWindow::repaintChart()
{
    ++repaintCount_;
    paintBox_->repaint();
    updateTonightPage(); // a new instant may begin another night
}

void MainWindow::paintChartOn(ChartCanvas& canvas)
{
    ::PaintChart(canvas, document_.scene());
}

QImage MainWindow::paintChart(int width, int height, qreal devicePixelRatio, const std::function<void(QImage&)>& stamp)
{
    if (!chartSurface_)
        chartSurface_ = std::make_unique<QtChartCanvas>(0, 0);
    // The last animation frame shares the surface's pixels: let go of it, so the surface draws
    // into its own memory again instead of making a new image.
    animationFrame_ = QImage();
    // Night colours and the stamp go onto the surface's own picture before it is handed out, so
    // the picture is never copied; the next paint clears the surface anyway.
    const bool night = nightMode_;
    QImage chart = PaintChartImage(*chartSurface_, document_.scene(), width, height, devicePixelRatio, [&](QImage& picture) {
        if (night)
            ApplyNightColours(picture);
        if (stamp)
            stamp(picture);
    });
    updateStatusLine();
    return chart;
}

QString MainWindow::statusLineText() const
{
    QString text = chartStatusText();
    const QString mount = mountStatusText();
    if (!mount.isEmpty())
        text += "    " + mount;
    return text;
}

QString MainWindow::chartStatusText() const
{
    QString text = QString::fromStdString(StatusLineText(state_, pointerOnSky_, pointerRaHours_, pointerDecDegrees_));
    if (pointerOnSky_ && state_.observer.located)
        text += pointerHorizonText();
    const ClockReading time = chartClockReading();
    text += "    " + QString::fromStdString(ChartTimeText({time.hour, time.minute},
                                                        state_.observer.located && state_.observer.trueTime,
                                                        time.utcOffsetMinutes));
    return text;
}

void MainWindow::updateStatusLine()
{
    if (statusLine_ != nullptr)
        statusLine_->setText(chartStatusText());
    if (mountLine_ != nullptr) {
        // The mount's words in a field of their own, so the pointer's place never pushes them
        // out; a long reply is cut short, the whole of it in the tooltip.
        const QString mount = mountStatusText();
        mountLine_->setVisible(!mount.isEmpty());
        // A tooltip is read as rich text when it looks like markup: the words go in escaped.
        mountLine_->setToolTip(mount.isEmpty() ? QString() : "<p style='white-space:pre'>" + mount.toHtmlEscaped() + "</p>");
        mountLine_->setText(mountLine_->fontMetrics().elidedText(mount, Qt::ElideRight, kMountFieldWidth));
    }
}

QTime MainWindow::clockTime() const
{
    return fixedTime_ ? *fixedTime_ : presentReading().time;
}

ZoneReading MainWindow::presentReading() const
{
    if (timeOfDayClock_) {
        const QTime time = timeOfDayClock_();
        return {DayOfCalendarDate({state_.dateYear, state_.dateMonth, state_.dateDay}), time, utcOffsetMinutes(time)};
    }
    return PresentInChartZone(clock_(), state_.observer);
}

ClockReading MainWindow::chartClockReading() const
{
    if (fixedTime_)
        return {fixedTime_->hour(), fixedTime_->minute(), utcOffsetMinutes(*fixedTime_)};
    const ZoneReading present = presentReading();
    const int hour = present.time.hour(), minute = present.time.minute();
    if (!state_.observer.located || !state_.observer.trueTime)
        return {hour, minute, 0};
    // On the present's day its own offset, which tells the two 2:30 of the night the clocks go
    // back apart; on any other date the offset that date has at that time.
    const bool presentDay = DayOfCalendarDate({state_.dateYear, state_.dateMonth, state_.dateDay}) == present.day;
    return {hour, minute, presentDay ? present.utcOffsetMinutes : utcOffsetMinutes(present.time)};
}

QImage MainWindow::frameForPaintBox(int width, int height, qreal devicePixelRatio)
{
    if (animationFrameWaiting_) {
        animationFrameWaiting_ = false;
        if (animationFrame_.deviceIndependentSize().toSize() == QSize(width, height))
            return animationFrame_;
    }
    QImage frame = paintChart(width, height, devicePixelRatio);
    if (!chartPainted_) {
        chartPainted_ = true;
        QTimer::singleShot(0, this, [this] { afterFirstPaint(); });
    }
    return frame;
}

void MainWindow::afterFirstPaint()
{
    if (endAfterFirstPaint_) {
        QCoreApplication::exit(0);
        return;
    }
    document_.startSearchBuild();
}

QString StartupFailureText(const CatalogueError& error)
{
    return CatalogueFailureMessage(error) + Said("MainWindow", "\nDas Programm wird beendet.");
}

QAction* MainWindow::menuAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void MainWindow::setChecked(const char* actionName, bool checked)
{
    if (QAction* action = menuAction(actionName))
        action->setChecked(checked);
}

void MainWindow::toggleSidePanel()
{
    state_.sidePanelVisible = !state_.sidePanelVisible;
    sidePanel_->setVisible(state_.sidePanelVisible);
    setToolbarIcon(sidePanelButton_, ToolbarImage(state_.sidePanelVisible ? "hidePanelImage" : "showPanelImage"));
    setChecked("toggleSidePanel", state_.sidePanelVisible);
}

void MainWindow::syncObjectClassList()
{
    const QSignalBlocker quiet(objectClassList_);
    for (int i = 0; i < objectClassList_->count() && i < static_cast<int>(state_.objectClassShown.size()); ++i)
        objectClassList_->item(i)->setCheckState(state_.objectClassShown[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::loadToolbarImages()
{
    setToolbarIcon(zoomInButton_, ToolbarImage("zoomInImage"));
    setToolbarIcon(zoomOutButton_, ToolbarImage("zoomOutImage"));
    setToolbarIcon(sidePanelButton_, ToolbarImage(state_.sidePanelVisible ? "hidePanelImage" : "showPanelImage"));
    for (const auto& [button, image] : {std::pair{"printButton", "printImage"}, std::pair{"saveButton", "saveImage"}, std::pair{"copyButton", "copyImage"}})
        if (auto* b = findChild<QToolButton*>(button))
            setToolbarIcon(b, ToolbarImage(image));
}

void MainWindow::applyWindowColours()
{
    // Night mode puts its own palette over the application's and keeps the one in force before
    // (the desktop's, or one set since), which the way back puts back unchanged. The strip and
    // the side panel fill with the palette's Window, so they follow either.
    if (nightMode_) {
        if (!dayPalette_)
            dayPalette_ = QApplication::palette();
        QApplication::setPalette(NightPalette());
    } else if (dayPalette_) {
        QApplication::setPalette(*dayPalette_);
        dayPalette_.reset();
    }
    if (ProgramStyle* style = ProgramStyle::installed())
        style->setNight(nightMode_);
    followApplicationPalette();
}

void MainWindow::followApplicationPalette()
{
    // The side panel, parent of a style sheet's widgets, keeps the palette it was shown with
    // (its pages stayed white at night): it takes the application's explicitly, on every change
    // of it, and the style sheet's widgets, which take their colours when polished, are polished
    // again.
    if (sidePanel_ != nullptr && sidePanel_->palette() != QApplication::palette()) {
        sidePanel_->setPalette(QApplication::palette());
        for (QWidget* w : findChildren<QWidget*>())
            if (!w->styleSheet().isEmpty())
                w->setStyleSheet(w->styleSheet());
    }
    // The toolbar pictures as the strip's ground asks for them (night, a dark desktop, a light one).
    if (toolbarStrip_ != nullptr)
        for (QAbstractButton* button : toolbarStrip_->findChildren<QAbstractButton*>())
            if (button->property("dayIcon").isValid())
                setToolbarIcon(button, button->property("dayIcon").value<QIcon>());
}

void MainWindow::setToolbarIcon(QAbstractButton* button, const QIcon& day)
{
    // The picture as drawn is kept, so night mode can map it and day mode restore it.
    button->setProperty("dayIcon", QVariant::fromValue(day));
    if (nightMode_)
        button->setIcon(NightIcon(day, NightToolbarImage, {20, 40}));
    else if (QApplication::palette().color(QPalette::Window).lightness() < 128)
        button->setIcon(NightIcon(day, DarkGroundToolbarImage, {20, 40}));
    else
        button->setIcon(day);
}

int MainWindow::utcOffsetMinutes(QTime clock) const
{
    if (!state_.observer.located || !state_.observer.trueTime)
        return 0;
    return UtcOffsetMinutesAt(observerZone_, DayOfCalendarDate({state_.dateYear, state_.dateMonth, state_.dateDay}),
                              clock);
}

double MainWindow::chartInstantNow() const
{
    return document_.chartInstantNow();
}

QString MainWindow::pointerHorizonText() const
{
    double altitude = 0.0, azimuth = 0.0;
    ChartPointHorizontal(state_, chartInstantNow(), pointerRaHours_ * kDegreesPerHour, pointerDecDegrees_, altitude, azimuth);
    return QString::fromStdString(PointerHorizonText(altitude, azimuth));
}
