#pragma once

#include "engine/canvas/input/Button.h"
#include "ui/dormant/widgets/Switcher.h"

namespace pelmora
{

class PrefsBool;

/// Ties a button and a switcher to a stored on/off value.
class SettingsWindowSwitcherElement : public Component
{
public:
    using GetValueFromSwitcher = std::function<void(bool)>;

    SettingsWindowSwitcherElement(Button& button, Switcher& switcher) : _button(button), _switcher(switcher) {}

    /// `getValue` hears the new value after each click.
    void Init(std::shared_ptr<PrefsBool> prefsBool, GetValueFromSwitcher getValue = {});

protected:
    void OnEnable() override;

private:
    void OnChangeValue();

    Ref<Button> _button;
    Ref<Switcher> _switcher;
    std::shared_ptr<PrefsBool> booler;
};

} // namespace pelmora
