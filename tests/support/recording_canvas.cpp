#include "tests/support/recording_canvas.h"

#include <cmath>
#include <utility>

const char* CanvasOpName(CanvasOp op)
{
    switch (op) {
    case CanvasOp::Rectangle: return "rectangle";
    case CanvasOp::Ellipse: return "ellipse";
    case CanvasOp::MoveTo: return "moveTo";
    case CanvasOp::LineTo: return "lineTo";
    case CanvasOp::SetPixel: return "setPixel";
    case CanvasOp::TextOut: return "textOut";
    case CanvasOp::TextWidth: return "textWidth";
    case CanvasOp::DrawSymbol: return "drawSymbol";
    case CanvasOp::FillDisc: return "fillDisc";
    case CanvasOp::FillPolygons: return "fillPolygons";
    }
    return "?";
}

RecordingCanvas::RecordingCanvas(int width, int height, int charWidth)
    : width_(width), height_(height), charWidth_(charWidth)
{
}

CanvasCall& RecordingCanvas::record(CanvasOp op, int x1, int y1, int x2, int y2)
{
    CanvasCall call;
    call.op = op;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.state = state_;
    calls_.push_back(std::move(call));
    return calls_.back();
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    record(CanvasOp::Rectangle, x1, y1, x2, y2);
}

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    record(CanvasOp::Ellipse, x1, y1, x2, y2);
}

void RecordingCanvas::fillDisc(double x, double y, double radius, Rgb fill, Rgb rim)
{
    CanvasCall& call = record(CanvasOp::FillDisc, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    call.discX = x;
    call.discY = y;
    call.discRadius = radius;
    call.colour = fill;
    call.rim = rim;
}

void RecordingCanvas::fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour)
{
    CanvasCall& call = record(CanvasOp::FillPolygons);
    call.rings = rings;
    call.colour = colour;
}

void RecordingCanvas::moveTo(int x, int y)
{
    record(CanvasOp::MoveTo, x, y);
    ChartCanvas::moveTo(x, y);
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    record(CanvasOp::LineTo, x1, y1, x2, y2);
}

void RecordingCanvas::setPixel(int x, int y, Rgb colour)
{
    record(CanvasOp::SetPixel, x, y).colour = colour;
}

void RecordingCanvas::textOut(int x, int y, const std::string& text)
{
    record(CanvasOp::TextOut, x, y).text = text;
}

int RecordingCanvas::textWidth(const std::string& text)
{
    record(CanvasOp::TextWidth).text = text;
    int codePoints = 0;
    for (unsigned char c : text)
        codePoints += (c & 0xC0) != 0x80;
    return codePoints * charWidth_;
}

void RecordingCanvas::drawSymbol(int x, int y, Symbol symbol)
{
    record(CanvasOp::DrawSymbol, x, y).symbol = symbol;
}

std::vector<CanvasCall> RecordingCanvas::callsOf(CanvasOp op) const
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls_)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<CanvasCall> RecordingCanvas::drawingCalls() const
{
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls_)
        if (c.op != CanvasOp::MoveTo && c.op != CanvasOp::TextWidth)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingCanvas::texts() const
{
    std::vector<std::string> out;
    for (const CanvasCall& c : calls_)
        if (c.op == CanvasOp::TextOut)
            out.push_back(c.text);
    return out;
}

int RecordingCanvas::indexOf(const std::function<bool(const CanvasCall&)>& predicate) const
{
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (predicate(calls_[i]))
            return static_cast<int>(i);
    return -1;
}
