// The surface's text: its fonts and shaped texts kept per font, the names drawn in the font
// colour on the fill of the moment.
#include "chart/qt_chart_canvas.h"

#include "chart/chart_fonts.h"
#include "chart/qt_colour.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <memory>
#include <utility>

QtChartCanvas::FontEntry& QtChartCanvas::currentFont()
{
    if (lastFont_ && lastFont_->points == state_.fontSize && lastFont_->name == state_.fontName)
        return *lastFont_;
    for (const auto& f : fonts_) {
        if (f->points == state_.fontSize && f->name == state_.fontName) {
            lastFont_ = f.get();
            return *lastFont_;
        }
    }
    QFont font = ChartFont(state_.fontName, state_.fontSize);
    QFontMetrics metrics(font);
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{state_.fontName, state_.fontSize, font, metrics, {}}));
    lastFont_ = fonts_.back().get();
    return *lastFont_;
}

QtChartCanvas::ShapedText& QtChartCanvas::shapedText(FontEntry& font, const std::string& text)
{
    // The chart's texts come from its catalogues and tables, a few hundred per font; a text
    // that changes with every frame (a date) must not let the store grow without bound.
    constexpr std::size_t kMaxTextsPerFont = 4096;
    auto found = font.texts.find(text);
    if (found != font.texts.end())
        return found->second;
    if (font.texts.size() >= kMaxTextsPerFont)
        font.texts.clear();
    ShapedText shaped;
    shaped.glyphs = ChartGlyphText(font.name, text);
    shaped.width = font.metrics.horizontalAdvance(shaped.glyphs);
    return font.texts.emplace(text, std::move(shaped)).first->second;
}

void QtChartCanvas::textOut(int x, int y, const std::string& text)
{
    prepare();
    if (bits_ == nullptr || text.empty())
        return;
    FontEntry& f = currentFont();
    ShapedText& t = shapedText(f, text);
    if (state_.fillStyle == FillStyle::Solid)
        fillLogical(x, y, x + t.width, y + f.metrics.height(), OpaqueArgb(state_.fillColour));
    if (!t.shaped) {
        // The glyphs and places QPainter::drawText would find for this text, found once.
        QTextLayout layout(t.glyphs, f.font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6); // one line, however long the text
        layout.endLayout();
        t.runs = layout.glyphRuns();
        t.origin = QPointF(0.0, f.metrics.ascent() - (line.isValid() ? line.ascent() : 0.0));
        t.shaped = true;
    }
    QPainter& p = painter();
    applyPainterPen(state_.fontColour, PenStyle::Solid);
    const QPointF at = QPointF(x, y) + t.origin;
    for (const QGlyphRun& run : t.runs)
        p.drawGlyphRun(at, run);
}

int QtChartCanvas::textWidth(const std::string& text)
{
    return shapedText(currentFont(), text).width;
}
