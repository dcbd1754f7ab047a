/*
 * Sets up a heart particle system on the node once, then fires it on demand. Play clears earlier
 * hearts first, so quick repeated likes do not pile up: one burst of 10 is in flight at most.
 */
#include "windows/effects/LikeAnimation.h"

#include "engine/canvas/graphics/Particles.h"
#include "ui/kit/Tokens.h"

namespace pelmora
{

void LikeAnimation::OnCreated()
{
    // The direction range of 40 to 140 is centred on 90, which spreads the hearts in a fan around
    // straight up.
    _particles = GetNode().Add<Particles>(ParticleSettings{.sprites = {Sprite::Art("heart")},
                                                           .colors = {kit::Tone::Heart.light},
                                                           .burst = 10,
                                                           .startRadius = 30,
                                                           .lifetime = {0.7f, 1.2f},
                                                           .size = {28, 54},
                                                           .speed = {200, 460},
                                                           .direction = {40, 140},
                                                           .drag = 0.7f});
}

void LikeAnimation::Play()
{
    Stop();
    _particles->Play();
}

void LikeAnimation::Stop()
{
    _particles->Clear();
}

} // namespace pelmora
