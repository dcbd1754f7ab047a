/*
 * Builds the rays at equal angles: four would stand at 0, 90, 180 and 270 degrees.
 */
#include "ui/effects/SplashRays.h"

namespace pelmora
{

void SplashRays::OnCreated()
{
    for (int i = 0; i < _rayCount; ++i)
        _ray(GetNode()).SetRotation(360.0f * i / _rayCount);
}

} // namespace pelmora
