#include "app/headless_render.h"

#include "app/chart_export.h"
#include "app/date_field.h"
#include "app/file_writer.h"
#include "app/language.h"
#include "app/zone_time.h"
#include "core/chart_document.h"
#include "core/observer.h"

#include <QCoreApplication>
#include <iostream>
#include <new>
#include <optional>

namespace {
ExportOptions exportOptions(const StartOptions& options)
{
    ExportOptions export_;
    export_.width = options.width;
    export_.height = options.height;
    export_.scale = options.scale;
    export_.paper = options.paper;
    export_.caption = options.caption;
    return export_;
}

int renderChart(const StartOptions& options)
{
    std::optional<ChartDocument> document;
    try {
        document.emplace(EmbeddedStreams());
    } catch (const CatalogueError& error) {
        std::cerr << "sternkarte: " << CatalogueFailureMessage(error).toStdString() << '\n';
        return 1;
    }
    ChartState& state = document->state();
    state.showStarInfo = false;
    ApplyStartOptions(options, state);
    // The clock is read once: the date and time given, or the present's, as the place's zone
    // shows them (ApplyStartOptions sets the date only when one is given).
    const ZoneReading present = PresentInChartZone(QDateTime::currentDateTime(), state.observer);
    if (!options.date) {
        const CalendarDate today = CalendarDateOfDay(present.day);
        state.dateYear = static_cast<std::uint16_t>(today.year);
        state.dateMonth = static_cast<std::uint16_t>(today.month);
        state.dateDay = static_cast<std::uint16_t>(today.day);
    }
    const QTime time = options.time.value_or(present.time);
    const QDate day = DayOfCalendarDate({state.dateYear, state.dateMonth, state.dateDay});
    const bool zoneTime = state.observer.located && state.observer.trueTime;
    const int offset = !zoneTime               ? 0
                       : options.time || options.date ? UtcOffsetMinutesAt(ZoneOf(state.observer), day, time)
                                                      : present.utcOffsetMinutes;
    document->setClock([time, offset] { return ClockReading{time.hour(), time.minute(), offset}; });
    if (options.centreOnZenith)
        ZenithInChart(state, document->chartInstantNow(), state.centreRa, state.centreDec);

    const ChartScene scene = document->scene();
    ExportOptions export_ = exportOptions(options);
    export_.facts = FactsOfChart(state, time);
    const QString error = ExportChart(scene, options.renderFile, export_);
    if (!error.isEmpty()) {
        std::cerr << "sternkarte: " << error.toStdString() << '\n';
        return 1;
    }
    return 0;
}
} // namespace

int RenderChartFile(const StartOptions& options)
{
    RemoveTemporaryOnSignals(); // an interrupted render leaves no hidden new file behind
    // What the arguments ask for but cannot be had is refused before anything is loaded: an
    // unknown ending, a target that is no regular file, a picture above the pixel limit.
    if (const QString problem = ExportProblem(options.renderFile, exportOptions(options)); !problem.isEmpty()) {
        std::cerr << "sternkarte: " << problem.toStdString() << '\n';
        return 2;
    }
    try {
        return renderChart(options);
    } catch (const std::bad_alloc&) {
        std::cerr << QCoreApplication::translate("HeadlessRender", "sternkarte: Der Arbeitsspeicher reicht für diese Karte nicht.\n").toStdString();
        return 1;
    }
}
