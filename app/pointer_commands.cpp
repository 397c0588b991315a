// The pointer on the chart: a press on a drawn body, star or deep-sky mark opens its information,
// any other press drags.
#include "app/main_window.h"

#include "app/paint_box.h"

#include "astro/angle_constants.h"
#include "chart/chart_view.h"
#include "chart/deep_sky_shape.h"
#include "core/drawn_label_list.h"
#include "core/object_info.h"
#include "core/faint_star_info.h"
#include "core/star_cells.h"
#include "core/star_info.h"
#include "core/objects_under_pointer.h"
#include "core/shown_names.h"

#include <charconv>
#include <cmath>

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
        try {
            const std::vector<PickedObject> objects = objectsAt(x, y);
            if (!objects.empty()) {
                // Several under the pointer: the user says which, nearest first; one opens at once.
                std::size_t chosen = 0;
                if (objects.size() > 1) {
                    QStringList captions;
                    for (const PickedObject& object : objects)
                        captions << QString::fromStdString(object.caption);
                    const int choice = chooseObject_(captions, mapToGlobal(paintBox_->mapTo(this, QPoint(x, y))));
                    if (choice < 0 || choice >= static_cast<int>(objects.size()))
                        return;
                    chosen = static_cast<std::size_t>(choice);
                }
                const std::string text = infoTextOf(objects[chosen]);
                // "Zum gezeigten Objekt schwenken" goes to the object the box shows.
                shownTarget_ = telescopeReady() ? mountTargetOf(objects[chosen]) : std::nullopt;
                showInfoBox_(QString::fromStdString(text), InfoBoxPosition(mapToGlobal(QPoint(x, y)), screenSize()));
                return;
            }
        } catch (const CatalogueError& error) {
            // Checked at start-up already; should the details still fail, say so and end
            // rather than let the error escape the event handler.
            reportCatalogueFailure(error);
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

InfoInstant MainWindow::infoInstant() const
{
    // Tonight is the night the chart instant falls in, as on the page "Heute Nacht"; its times
    // in the place's zone.
    return ChartInfoInstant(state_.observer.located, chartInstantNow(), ZoneOffsetsOf(observerZone_));
}

std::vector<MainWindow::PickedObject> MainWindow::objectsAt(int x, int y)
{
    ChartView view;
    view.build(state_, paintBox_->width(), paintBox_->height());
    const SkyToPixel toPixel = [&view](double raRad, double decRad, int& px, int& py) {
        const ProjectedPoint p = view.project(raRad, decRad);
        px = p.x;
        py = p.y;
        return ChartView::isStrictlyVisible(p);
    };
    std::vector<PickedObject> candidates;
    std::vector<DrawnObject> drawn;
    for (DrawnBody& body : DrawnBodies(state_, chartInstantNow(), toPixel)) {
        PickedObject object;
        object.kind = PickedObject::Kind::Body;
        object.body = body.body;
        object.caption = BodyShownName(body.body);
        candidates.push_back(std::move(object));
        drawn.push_back(std::move(body.drawn));
    }
    // The stars drawn last, as listed by the paint ("x<TAB>y<TAB>name line").
    const std::vector<std::string>& entries = document_.drawnLabels().entries();
    for (const std::string& entry : entries) {
        std::string nameLine;
        if (!MatchDrawnLabel(entry, x, y, nameLine))
            continue;
        std::uint32_t faintIndex = 0;
        const bool faint = ReadFaintStarEntryName(nameLine, faintIndex);
        if (faint && faintIndex >= BuiltInFaintStarSky().stars.size())
            continue;
        DrawnObject star;
        const char* end = entry.data() + entry.size();
        int starX = 0, starY = 0;
        const auto first = std::from_chars(entry.data(), end, starX);
        if (first.ptr != end)
            std::from_chars(first.ptr + 1, end, starY);
        star.x = starX;
        star.y = starY;
        PickedObject object;
        object.kind = PickedObject::Kind::Star;
        object.starNameLine = nameLine;
        object.starX = starX;
        object.starY = starY;
        if (!faint)
            object.caption = ShownStarLabel(Cp1252ToUtf8(nameLine));
        else if (const std::uint32_t hip = BuiltInFaintStarSky().stars[faintIndex].hip; hip != 0)
            object.caption = "HIP " + std::to_string(hip);
        else
            object.caption = "Tycho";
        object.caption += " – " + tr("Stern").toStdString();
        candidates.push_back(std::move(object));
        drawn.push_back(std::move(star));
    }
    if (state_.objectClassShown[IndexOf(ObjectClass::DeepSky)]) {
        const std::vector<DeepSkyObject>& deepSky = document_.deepSky();
        for (std::size_t k = 0; k < deepSky.size(); ++k) {
            const DeepSkyObject& sky = deepSky[k];
            if (!(sky.mag < DeepSkyMagLimit(state_)))
                continue;
            const ProjectedPoint p = view.project(sky.point.ra, sky.point.dec);
            if (!ChartView::isStrictlyVisible(p))
                continue;
            DrawnObject object;
            object.x = p.x;
            object.y = p.y;
            // Drawn at its true size, it is found anywhere inside its outline.
            const double major = state_.showNgcIc ? MajorAxisPixels(view, sky) : 0.0;
            if (major >= kShapeMinPixels && std::abs(x - p.x) <= major && std::abs(y - p.y) <= major) {
                for (const ProjectedPoint& q : DeepSkyOutline(view, sky, 48))
                    if (ChartView::isStrictlyVisible(q))
                        object.outline.push_back({static_cast<double>(q.x), static_cast<double>(q.y)});
            }
            const bool near = std::abs(x - p.x) <= 4 && std::abs(y - p.y) <= 4;
            if (!near && !InsideOutline(object.outline, x, y))
                continue;
            PickedObject picked;
            picked.kind = PickedObject::Kind::DeepSky;
            picked.deepSkyIndex = k;
            picked.caption = ShownDeepSkyName(Cp1252ToUtf8(sky.name)) + " – " + DeepSkyKindText(sky);
            candidates.push_back(std::move(picked));
            drawn.push_back(std::move(object));
        }
    }
    std::vector<PickedObject> found;
    for (std::size_t index : ObjectsUnderPointer(drawn, x, y))
        found.push_back(candidates[index]);
    return found;
}

std::string MainWindow::infoTextOf(const PickedObject& object)
{
    const InfoInstant when = infoInstant();
    if (object.kind == PickedObject::Kind::Body)
        return BodyInfoText(state_, object.body, when);
    if (object.kind == PickedObject::Kind::DeepSky) {
        const std::vector<DeepSkyObject>& deepSky = document_.deepSky();
        return object.deepSkyIndex < deepSky.size() ? DeepSkyInfoText(state_, deepSky[object.deepSkyIndex], when) : std::string();
    }
    const std::string& nameLine = object.starNameLine;
    // In the exact mode the box adds the star's place of date at the chart's instant.
    const std::optional<double> placeOfDateAt = state_.precisePositions ? std::optional<double>(when.jdUt) : std::nullopt;
    std::uint32_t faintIndex = 0;
    const bool faint = ReadFaintStarEntryName(nameLine, faintIndex);
    std::string text = faint ? FaintStarInfoText(BuiltInFaintStarSky().stars[faintIndex], placeOfDateAt)
                             : BuiltInStarInfoText(nameLine, document_.starDetails(),
                                            document_.catalogues().constellationList, placeOfDateAt);
    // The star's place for the observer's lines: the sky point at the pixel it is drawn at.
    ChartView view;
    view.build(state_, paintBox_->width(), paintBox_->height());
    double raRad = 0.0, decRad = 0.0;
    if (UnprojectPixel(view, object.starX, object.starY, raRad, decRad))
        text += ObserverLines(state_, when, raRad * kDegreesPerRadian, decRad * kDegreesPerRadian);
    return text;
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
