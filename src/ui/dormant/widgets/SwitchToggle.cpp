/*
 * Follows the toggle's changes with the matching animation, replacing one still running. The first
 * change is completed at once, and enabling the component after that plays the current state
 * again.
 */
#include "ui/dormant/widgets/SwitchToggle.h"

#include "engine/canvas/input/Toggle.h"

namespace pelmora
{

void SwitchToggle::OnCreated()
{
    GetNode().Ensure<Toggle>().OnValueChanged.Subscribe(this, &SwitchToggle::OnValueChanged);
}

void SwitchToggle::OnEnable()
{
    if (initialized)
        Play();
}

void SwitchToggle::OnValueChanged(bool value)
{
    active = value;
    Play();
    // The first change only tells it where it stands.
    if (!std::exchange(initialized, true))
        _playing.Complete();
}

void SwitchToggle::Play()
{
    _playing.Kill();
    _playing = switchAnimator(active ? "switch-on" : "switch-off");
}

} // namespace pelmora
