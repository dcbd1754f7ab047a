/*
 * Plays one timed burst of sparkles, replacing a burst that is still running.
 */
#include "windows/effects/BorderAnimation.h"

#include "foundation/routines/RoutineManager.h"
#include "ui/kit/Celebration.h"

namespace pelmora
{

void BorderAnimation::OnCreated()
{
    _particles = kit::Sparkles(GetNode(), "Sparkles", kit::Tone::Gold.light, 240);
    ParticleSettings& settings = _particles->Settings();
    settings.fromArea = true;
    settings.burst = 40;
    settings.lifetime = {0.9f, 2};
    _particles->GetNode().SetActive(false);
}

void BorderAnimation::Play()
{
    _particles->GetNode().SetActive(false);
    _burst.Stop();
    // The routine runs on the shared manager, not on this component, so OnDestroy has to stop it
    // before the particles it uses are gone.
    _burst = RoutineManager::Instance()->StartRoutine(Burst());
}

Routine BorderAnimation::Burst()
{
    co_await Seconds(0.15);
    _particles->GetNode().SetActive(true);
    _particles->Play();
    // 2.5 seconds outlast the longest sparkle lifetime of 2, so the node is not switched off while
    // sparkles are visible.
    co_await Seconds(2.5);
    _particles->GetNode().SetActive(false);
}

} // namespace pelmora
