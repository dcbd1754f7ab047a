/*
 * Tints the graphic on its own node to match a button found at or above it. Changes in the
 * button's state fade over the theme entry's duration, while a theme switch passes zero and lands
 * at once. Both paths meet in `Tint`, which works the colour out afresh each time.
 */
#include "ui/theme/switchers/ThemeButtonColorBlockSwitcher.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/input/Button.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

void ThemeButtonColorBlockSwitcher::OnCreated()
{
    AThemeSwitcher::OnCreated();
    auto* button = GetNode().GetInParents<Button>();
    if (!button)
        return;
    button->OnInteractableChanged.Subscribe(this, [this] { Tint(Entry(_colors).fadeDuration); });
    button->OnPressedChanged.Subscribe(this, [this](bool pressed) {
        _pressed = pressed;
        Tint(Entry(_colors).fadeDuration);
    });
}

void ThemeButtonColorBlockSwitcher::Tint(float seconds)
{
    const auto* button = GetNode().GetInParents<Button>();
    auto* graphic = GetNode().Get<Graphic>();
    if (!button || !graphic)
        return;

    const ButtonColorBlock& block = Entry(_colors);
    // Disabled outranks pressed, so a button switched off under a finger takes its disabled
    // colour.
    const Color color = !button->IsInteractable() ? block.disabled : _pressed ? block.pressed : block.normal;
    _fade.Kill();
    _fade = Animate::Tint(*graphic, color * block.colorMultiplier, seconds);
    if (seconds <= 0)
        _fade.Complete();
}

} // namespace pelmora
