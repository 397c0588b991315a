// An astronomical routine that depends on the rest of the program.
#include "core/calendar.h"
#include "astro/angles.h"
#include <cmath>
