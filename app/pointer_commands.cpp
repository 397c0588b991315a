// The pointer on the chart: a press on a drawn body, star or deep-sky mark opens its information,
// any other press drags.
#include "app/main_window.h"

#include "app/paint_box.h"

#include "astro/angle_constants.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "core/object_info.h"
#include "core/faint_star_info.h"
#include "core/star_cells.h"
#include "core/star_info.h"

#include <charconv>

#include <QGuiApplication>
#include <QScreen>

void MainWindow::pressOnChart(Qt::MouseButton button, int x, int y)
{
    // With a mount connected the right button opens the telescope's menu for what is there.
    if (button == Qt::RightButton && telescopeReady()) {
        openMountMenu(x, y);
        return;
    }
    if (state_.showStarInfo) {
        std::optional<std::string> text;
        try {
            text = infoTextAt(x, y);
        } catch (const CatalogueError& error) {
            // Checked at start-up already; should the details still fail, say so and end
            // rather than let the error escape the event handler.
            reportCatalogueFailure(error);
            return;
        }
        if (text) {
            shownTarget_ = telescopeReady() ? mountTargetAt(x, y) : std::nullopt;
            showInfoBox_(QString::fromStdString(*text), InfoBoxPosition(mapToGlobal(QPoint(x, y)), screenSize()));
            return;
        }
    }
    dragActive_ = true;
    dragLastX_ = x;
    dragLastY_ = y;
    ChartView view;
    view.build(state_, paintBox_->width(), paintBox_->height());
    dragHasGrip_ = UnprojectPixel(view, x, y, dragGripRaRad_, dragGripDecRad_);
}

std::optional<std::string> MainWindow::infoTextAt(int x, int y)
{
    ChartView view;
    view.build(state_, paintBox_->width(), paintBox_->height());
    InfoInstant when;
    when.jdUt = chartInstantNow();
    if (state_.observer.located) {
        // Tonight is the night the chart instant falls in: from noon of its zone date, or of
        // the day before when the instant lies before that noon.
        const QDateTime local = ZoneDateTime(when.jdUt, observerZone_);
        when.nightStartJdUt = NightStartJulianDate(when.jdUt, observerZone_);
        when.utcOffsetMinutes = local.offsetFromUtc() / 60;
    }
    const std::vector<DeepSkyObject>& deepSky = document_.deepSky();
    const SkyToPixel toPixel = [&view](double raRad, double decRad, int& px, int& py) {
        const ProjectedPoint p = view.project(raRad, decRad);
        px = p.x;
        py = p.y;
        return ChartView::isStrictlyVisible(p);
    };
    const ChartHit hit = FindDrawnObject(state_, when.jdUt, deepSky, toPixel, x, y);
    if (hit.kind == ChartHit::Kind::Body)
        return BodyInfoText(state_, hit.body, when);

    // The stars drawn last, as listed by the paint ("x<TAB>y<TAB>name line").
    document_.drawnLabels().rewind();
    while (!document_.drawnLabels().atEnd()) {
        const std::string entry = document_.drawnLabels().next();
        std::string nameLine;
        if (!MatchDrawnLabel(entry, x, y, nameLine))
            continue;
        // In the exact mode the box adds the star's place of date at the chart's instant.
        const std::optional<double> placeOfDateAt =
            state_.precisePositions ? std::optional<double>(when.jdUt) : std::nullopt;
        std::uint32_t faintIndex = 0;
        const bool faint = ReadFaintStarEntryName(nameLine, faintIndex);
        if (faint && faintIndex >= BuiltInFaintStarSky().stars.size())
            continue;
        std::string text = faint ? FaintStarInfoText(BuiltInFaintStarSky().stars[faintIndex], placeOfDateAt)
                                 : StarInfoText(nameLine, document_.catalogues().constellationList,
                                                document_.streams(), placeOfDateAt);
        // The star's place for the observer's lines: the sky point at the pixel it is drawn at.
        int starX = 0, starY = 0;
        const char* end = entry.data() + entry.size();
        const auto first = std::from_chars(entry.data(), end, starX);
        if (first.ptr != end)
            std::from_chars(first.ptr + 1, end, starY);
        double raRad = 0.0, decRad = 0.0;
        if (UnprojectPixel(view, starX, starY, raRad, decRad))
            text += ObserverLines(state_, when, raRad * kDegreesPerRadian, decRad * kDegreesPerRadian);
        return text;
    }
    if (hit.kind == ChartHit::Kind::DeepSky)
        return DeepSkyInfoText(state_, deepSky[hit.deepSkyIndex], when);
    return std::nullopt;
}

void MainWindow::moveOnChart(int x, int y)
{
    if (!dragActive_)
        return;
    if (dragFollowsPointer_ && dragHasGrip_) {
        // The grabbed sky point goes where the pointer is; outside the sky disc the chart waits.
        ChartView view;
        view.build(state_, paintBox_->width(), paintBox_->height());
        CentreShowingPointAt(view, dragGripRaRad_, dragGripDecRad_, x, y, state_.centreRa, state_.centreDec);
        dragLastX_ = x;
        dragLastY_ = y;
        repaintChart();
        return;
    }
    if (x > dragLastX_)
        state_.centreRa += 1.0;
    else if (x < dragLastX_)
        state_.centreRa -= 1.0;
    if (y > dragLastY_)
        state_.centreDec += 1.0;
    else if (y < dragLastY_)
        state_.centreDec -= 1.0;
    dragLastX_ = x;
    dragLastY_ = y;
    repaintChart();
}

void MainWindow::releaseOnChart(Qt::MouseButton)
{
    dragActive_ = false;
}

QSize MainWindow::screenSize() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

QPoint InfoBoxPosition(QPoint press, QSize screen)
{
    if (screen.width() < press.x() + 220)
        press.rx() -= 220;
    if (screen.height() < press.y() + 300)
        press.ry() = screen.height() - 320;
    return {press.x() + 20, press.y()};
}

void MainWindow::toggleFollowPointer()
{
    dragFollowsPointer_ = !dragFollowsPointer_;
    setChecked("toggleFollowPointer", dragFollowsPointer_);
}

void MainWindow::trackPointer(int x, int y)
{
    ChartView view;
    view.build(state_, paintBox_->width(), paintBox_->height());
    double ra = 0.0, dec = 0.0;
    pointerOnSky_ = UnprojectPixel(view, x, y, ra, dec);
    pointerRaHours_ = ra * kHoursPerRadian;
    pointerDecDegrees_ = dec * kDegreesPerRadian;
    updateStatusLine();
}

void MainWindow::forgetPointer()
{
    pointerOnSky_ = false;
    updateStatusLine();
}
