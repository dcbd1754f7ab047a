#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// Plays an animation named "switch-on" or "switch-off" as the toggle on its node changes.
class SwitchToggle : public Component
{
public:
    /// Starts the animation of that name.
    using Animator = std::function<Tween(std::string_view state)>;

    explicit SwitchToggle(Animator animator) : switchAnimator(std::move(animator)) {}

protected:
    void OnCreated() override;
    void OnEnable() override;

private:
    void OnValueChanged(bool value);
    void Play();

    Animator switchAnimator;
    Tween _playing;
    bool active = false;
    bool initialized = false;
};

} // namespace pelmora
