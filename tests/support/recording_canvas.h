#pragma once
// A chart surface that draws nothing and writes down every operation with its arguments and
// the whole canvas state in force at that moment. Tests and benchmarks use it to see what the
// painter drew, in which order and with which pen, fill and font.

#include "chart/chart_canvas.h"

#include <functional>
#include <string>
#include <vector>

enum class CanvasOp { Rectangle, Ellipse, MoveTo, LineTo, SetPixel, TextOut, TextWidth, DrawSymbol, FillDisc, FillPolygons };

const char* CanvasOpName(CanvasOp op);

struct CanvasCall {
    CanvasOp op;
    // Rectangle, Ellipse: the box (x1, y1, x2, y2). LineTo: from (x1, y1) to (x2, y2).
    // MoveTo, SetPixel, TextOut, DrawSymbol: the point in (x1, y1). TextWidth: nothing.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour;        // SetPixel
    std::string text;  // TextOut, TextWidth
    Symbol symbol{};   // DrawSymbol
    double discX = 0.0, discY = 0.0, discRadius = 0.0; // FillDisc: centre and radius; colour: the fill
    Rgb rim;           // FillDisc
    std::vector<CanvasRing> rings; // FillPolygons: the rings; colour: the fill
    CanvasState state; // in force when the call was made (for LineTo: before the move)
};

class RecordingCanvas final : public ChartCanvas {
public:
    // textWidth reports charWidth pixels per character (UTF-8 code point), whatever the font.
    RecordingCanvas(int width, int height, int charWidth = 6);

    int width() const override { return width_; }
    int height() const override { return height_; }

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void setPixel(int x, int y, Rgb colour) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void drawSymbol(int x, int y, Symbol symbol) override;
    void fillDisc(double x, double y, double radius, Rgb fill, Rgb rim) override;
    void fillPolygons(const std::vector<CanvasRing>& rings, Rgb colour) override;

    const std::vector<CanvasCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The calls of one kind, in order.
    std::vector<CanvasCall> callsOf(CanvasOp op) const;
    // The calls that draw something (everything but MoveTo and TextWidth), in order.
    std::vector<CanvasCall> drawingCalls() const;
    // The texts of the TextOut calls, in order.
    std::vector<std::string> texts() const;
    // Index in calls() of the first call satisfying the predicate, or -1.
    int indexOf(const std::function<bool(const CanvasCall&)>& predicate) const;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override;

private:
    CanvasCall& record(CanvasOp op, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);

    int width_;
    int height_;
    int charWidth_;
    std::vector<CanvasCall> calls_;
};
