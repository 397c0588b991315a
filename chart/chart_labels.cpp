#include "chart/chart_labels.h"

#include "chart/label_colour.h"

int ChartLabels::add(ChartCanvas& canvas, LabelKind kind, double magnitude, double x, double y, double clearance,
                     double gap, const std::string& text)
{
    const CanvasState& s = canvas.state();
    LabelRequest request;
    request.kind = kind;
    request.magnitude = magnitude;
    request.x = x;
    request.y = y;
    request.clearance = clearance;
    request.gap = gap;
    request.width = canvas.textWidth(text);
    request.height = canvas.textHeight();
    requests_.push_back(request);
    texts_.push_back({text, s.fontName, s.fontSize, s.fontColour, s.fillStyle, s.fillColour});
    return static_cast<int>(requests_.size()) - 1;
}

int ChartLabels::addInPlace(ChartCanvas& canvas, LabelKind kind, int left, int top, const std::string& text)
{
    const int width = canvas.textWidth(text), height = canvas.textHeight();
    // Centred on the middle of its box, which gives the box back exactly.
    return add(canvas, kind, 0.0, left + 0.5 * width, top + 0.5 * height, 0.0, 0.0, text);
}

void ChartLabels::addMarker(double left, double top, double right, double bottom, bool round, int owner)
{
    markers_.push_back({left, top, right, bottom, round, owner});
}

void ChartLabels::addDisc(double x, double y, double radius, int owner)
{
    const double outer = radius + kDiscRimWidth;
    addMarker(x - outer, y - outer, x + outer, y + outer, true, owner);
}

void ChartLabels::draw(ChartCanvas& canvas)
{
    placements_ = PlaceLabels(requests_, markers_, canvas.width(), canvas.height());
    const CanvasState saved = canvas.state();
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        if (!placements_[i].placed)
            continue;
        const Text& t = texts_[i];
        canvas.setFontName(t.fontName);
        canvas.setFontSize(t.fontSize);
        // On the black sky every name reads, whatever colour its layer gave it.
        canvas.setFontColour(LabelOnDarkSky(t.fontColour));
        canvas.setFillColour(t.fillColour);
        canvas.setFillStyle(t.fillStyle);
        canvas.textOut(placements_[i].box.left, placements_[i].box.top, t.text);
    }
    canvas.setFontName(saved.fontName);
    canvas.setFontSize(saved.fontSize);
    canvas.setFontColour(saved.fontColour);
    canvas.setFillColour(saved.fillColour);
    canvas.setFillStyle(saved.fillStyle);
}
