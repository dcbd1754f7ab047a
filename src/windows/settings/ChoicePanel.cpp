/*
 * Draws a choice as a surface and a frame whose colours follow the toggle, and turns a tap into a
 * selection. Activate switches the toggle on and raises OnSelectEvent, while the state change is
 * passed on to the switchers below the panel.
 */
#include "windows/settings/ChoicePanel.h"

#include "ui/audio/AudioPlayer.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"

namespace pelmora
{

void ChoicePanel::OnCreated()
{
    using namespace kit;
    constexpr float FrameWidth = 6;
    GetNode()
        .AddChild<Image>("Surface", Sprite::Rounded(CardRadius))
        .GetNode()
        .Add<ColorSwitcher>(Tone::Wash(Tone::Accent), Tone::Well);
    GetNode()
        .AddChild<Image>("Frame", Sprite::Outline(CardRadius, FrameWidth))
        .GetNode()
        .Add<ColorSwitcher>(Tone::Accent, Tone::Faded(Tone::Accent, 0));
    GetNode().Add<AudioPlayer>();
    OnStateChanged.Subscribe(this, &ChoicePanel::OnChangeValue);
}

void ChoicePanel::Activate()
{
    SetOn(true);
    OnSelectEvent.Raise();
}

void ChoicePanel::OnPointerClick(const Pointer& pointer)
{
    if (!IsInteractable())
        return;
    // Button's handler is called by name instead of Toggle's. Activate then sets the state to on,
    // so a second tap can't switch the panel off.
    Button::OnPointerClick(pointer);
    Activate();
}

void ChoicePanel::OnChangeValue(bool state)
{
    // Looked up at each change, so switchers that a window adds after OnCreated are found too.
    for (ASwitcher* switcher : GetNode().GetAllInChildren<ASwitcher>())
        switcher->SetState(state);
}

} // namespace pelmora
