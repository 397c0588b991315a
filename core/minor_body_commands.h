#pragma once
// The menu's switches of the comets and asteroids. No Qt.

#include "core/chart_commands.h"
#include "core/chart_state.h"

// "Kleinplaneten bis Größe": off -> 8 -> 10 -> 12 -> off; each click shows the asteroids to
// the next limit, the last one hides them again.
constexpr double kAsteroidLimitLowest = 8.0;
constexpr double kAsteroidLimitHighest = 12.0;
Change CycleAsteroidLimit(ChartState& state);

// The limit the menu names: the one in force while the asteroids are shown, else the first a
// click sets.
double AsteroidLimitCaption(const ChartState& state);

// "Kometen": the comets on or off (to their limit, 12 at start).
Change ToggleComets(ChartState& state);
