/*
 * A click flips the stored value, and the switcher follows the value's own change event rather
 * than the click.
 */
#include "ui/dormant/widgets/SettingsWindowSwitcherElement.h"

#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

void SettingsWindowSwitcherElement::Init(std::shared_ptr<PrefsBool> prefsBool, GetValueFromSwitcher getValue)
{
    booler = std::move(prefsBool);
    booler->OnChange.Subscribe(this, &SettingsWindowSwitcherElement::OnChangeValue);
    _button->OnClick.Subscribe(this, [this, getValue] {
        booler->Set(!booler->Value());
        Call(getValue, booler->Value());
    });
}

void SettingsWindowSwitcherElement::OnEnable()
{
    // Until Init has run there is no value to show. On enabling, the knob jumps to its place
    // without a slide.
    if (booler)
        _switcher->SetState(booler->Value(), true);
}

void SettingsWindowSwitcherElement::OnChangeValue()
{
    _switcher->SetState(booler->Value(), false);
}

} // namespace pelmora
