/*
 * Keeps the game clock in one record, which `BeginFrame` replaces whole and the getters only read.
 */
#include "engine/core/Time.h"

#include "engine/core/Statics.h"

namespace pelmora::Time
{
namespace
{

struct State
{
    double now = 0;
    float delta = 0;
    std::int64_t frame = 0;
} state;

const StaticReset reset([] { state = {}; });

} // namespace

double Now()
{
    return state.now;
}

float Delta()
{
    return state.delta;
}

std::int64_t Frame()
{
    return state.frame;
}

void BeginFrame(double deltaSeconds)
{
    // The sum stays in double, since a float total would swallow small steps as it grows.
    state = {state.now + deltaSeconds, static_cast<float>(deltaSeconds), state.frame + 1};
}

} // namespace pelmora::Time
