#include "core/minor_body_commands.h"

Change CycleAsteroidLimit(ChartState& state)
{
    if (!state.showAsteroids) {
        state.showAsteroids = true;
        state.asteroidMagLimit = kAsteroidLimitLowest;
    } else if (state.asteroidMagLimit + 2.0 > kAsteroidLimitHighest) {
        state.showAsteroids = false;
    } else {
        state.asteroidMagLimit += 2.0;
    }
    return Change::Controls;
}

double AsteroidLimitCaption(const ChartState& state)
{
    return state.showAsteroids ? state.asteroidMagLimit : kAsteroidLimitLowest;
}

Change ToggleComets(ChartState& state)
{
    state.showComets = !state.showComets;
    return Change::Controls;
}
