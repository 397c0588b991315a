#pragma once
// The side panel's page "Heute Nacht": sunset, twilight and sunrise, the Moon and the planets
// for the night that begins on the chart date at the observer's location, in the zone's time.

#include "app/zone_time.h"
#include "core/tonight.h"

#include <QDate>
#include <QString>

// The page's text (rich text) for the night that begins on that day, computed from the
// program's models, in the time of the zone the record names (ZoneOf). The day is a QDate (see
// zone_time.h); the page names it and the next in the program's calendar: the night of
// 4 October 1582 ends on the 15th.
QString TonightPageText(const ObserverSettings& observer, QDate day);

// The same for a night already computed.
QString TonightPageText(const NightEvents& night, const ObserverSettings& observer, QDate day);

// An instant as the page writes it: the zone's time to the nearest minute, "HH:mm"; "—" for none.
QString ZoneTimeText(const std::optional<double>& jd, const QTimeZone& zone);
