#pragma once
// The chart outside the window: into PNG, SVG and PDF files, onto the clipboard's image, onto
// the printer's page. Every surface is drawn by the same painter as the window; the chart of
// the window is left as it is (its list of drawn stars included).

#include "chart/painter.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

struct ExportOptions {
    int width = 986;      // the chart's size in chart pixels (the window's paint box)
    int height = 694;
    double scale = 1.0;   // PNG: pixels per chart pixel (1, 2, 4 ...), as sharp as a screen of that ratio
    bool paper = false;   // white sky, black stars and lines, the meaningful colours kept
};

// The chart of `scene` as an image of width * scale by height * scale pixels.
QImage RenderChartImage(const ChartScene& scene, const ExportOptions& options);

// Draws the chart of `scene` with the painter, whose coordinates are chart pixels, as vectors.
void PaintChartVectors(QPainter& painter, const ChartScene& scene, const ExportOptions& options);

// Writes the chart to `path` in the format its ending names (.png, .svg, .pdf; any case).
// The file is written whole into a temporary file in the same folder and renamed into place at
// the end, so a failure leaves no half-written file and an older file of that name untouched.
// Gives the empty text on success, otherwise a German message naming the file and the reason.
QString ExportChart(const ChartScene& scene, const QString& path, const ExportOptions& options);

// One page: the caption line at the top, the chart below it, scaled to fit the rest of the
// page with its proportions kept.
void PrintChart(QPagedPaintDevice& page, const ChartScene& scene, const ExportOptions& options, const QString& caption);
