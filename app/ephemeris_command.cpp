#include "app/ephemeris_command.h"

#include "app/date_field.h"
#include "app/language.h"
#include "app/zone_time.h"
#include "core/chart_document.h"
#include "core/ephemeris.h"
#include "core/search.h"

#include <ostream>
#include <optional>

InfoInstant PrepareEphemerisDocument(const StartOptions& options, ChartDocument& document, const QDateTime& now)
{
    ChartState& state = document.state();
    state.showStarInfo = false;
    // Without a site the clock's time counts as Universal Time; with one it is the site's.
    const bool located = options.observer && options.observer->located;
    const QTimeZone zone = located ? ZoneOf(*options.observer) : QTimeZone::utc();
    const QDateTime present = now.toTimeZone(zone);
    const QDate day = options.date.value_or(present.date());
    const QTime time = options.time.value_or(QTime(present.time().hour(), present.time().minute()));
    const CalendarDate date = CalendarDateOfDay(day);
    state.dateYear = static_cast<std::uint16_t>(date.year);
    state.dateMonth = static_cast<std::uint16_t>(date.month);
    state.dateDay = static_cast<std::uint16_t>(date.day);
    ApplyStartOptions(options, state);

    const int offset = located ? UtcOffsetMinutesAt(zone, day, time) : 0;
    document.setClock([time, offset] { return ClockReading{time.hour(), time.minute(), offset}; });
    // The night of the boxes and the page.
    return ChartInfoInstant(located, document.chartInstantNow(), ZoneOffsetsOf(zone));
}

int PrintEphemeris(const StartOptions& options, std::ostream& out, std::ostream& err,
                   const std::vector<EmbeddedStream>& streams, const QDateTime& now)
{
    std::optional<ChartDocument> document;
    try {
        document.emplace(streams);
    } catch (const CatalogueError& error) {
        err << "sternkarte: " << CatalogueFailureMessage(error).toStdString() << '\n';
        return 1;
    }
    const InfoInstant when = PrepareEphemerisDocument(options, *document, now);
    const SkySearch search(document->catalogues(), ChartDocument::ngcIcLines());
    int status = 0;
    out << EphemerisHeader() << '\n';
    for (const QString& name : options.ephemerisNames) {
        const std::optional<SearchHit> target = EphemerisTargetOf(search, name.trimmed().toStdString());
        if (!target) {
            err << "sternkarte: " << Said("Ephemeris", "Kein Objekt dieses Namens: „%1“").arg(name).toStdString() << '\n';
            status = 1;
            continue;
        }
        out << EphemerisLine(EphemerisRowOf(document->state(), *target, when)) << '\n';
    }
    out.flush();
    return status;
}
