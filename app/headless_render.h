#pragma once
// The chart rendered into a file without a window (--render): the catalogues, the chart state
// of the start options, and the file.

#include "app/command_line.h"

// Renders the chart the options describe into options.renderFile, without a window. Gives the
// exit status: 0 when written, 1 when a catalogue or the file failed (the message on stderr).
int RenderChartFile(const StartOptions& options);
