// A chart file that reaches up into the window.
#include "app/main_window.h"
#include "core/chart_state.h"
