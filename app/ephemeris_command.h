#pragma once
// The ephemeris on the command line (--ephemeride): one tab-separated line per object the
// arguments name, computed as the window computes it, without a window.

#include "app/start_options.h"
#include "core/object_info.h"

#include <QDateTime>

#include <iosfwd>
#include <vector>

class ChartDocument;
struct EmbeddedStream;

// Sets the document's date, clock and options as the command line asks (the date and time
// given, else the present moment in the site's zone, or in UT without a site) and gives the
// instant the boxes would speak of: the chart instant, tonight's start and the zone's offset.
// `now` is the present moment.
InfoInstant PrepareEphemerisDocument(const StartOptions& options, ChartDocument& document, const QDateTime& now);

// Writes the header and one line per name of options.ephemerisNames to `out`, in their order;
// a German line on `err` for each name that is neither a coordinate nor found by the search, and
// for catalogues that cannot be read. Gives 0 when every name was found, else 1.
int PrintEphemeris(const StartOptions& options, std::ostream& out, std::ostream& err,
                   const std::vector<EmbeddedStream>& streams, const QDateTime& now);
