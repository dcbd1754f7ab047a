/*
 * Draws the dimming veil as a transparent image on a canvas of its own, with a hit area over it.
 * Changes of alpha that carry a turn pass through `SetAlpha`, which drops those of an older turn.
 */
#include "ui/windows/WindowShadow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/input/HitArea.h"
#include "engine/tween/Animate.h"
#include "foundation/utilities/GraphicExtensions.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void WindowShadow::OnCreated()
{
    _canvas = GetNode().Add<Canvas>();
    _veil = GetNode().Add<Image>(Sprite(), Color::Clear());
    GetNode().Add<HitArea>();
}

void WindowShadow::Set(bool dimmed, int turn)
{
    Setter(dimmed, turn)();
}

Callback WindowShadow::Setter(bool dimmed, int turn)
{
    // The turn counts from when the step is made, not from when it plays: once turn 5 has asked
    // for a change, a fade of turn 4 that is still running no longer alters the veil. The maximum
    // keeps a late request of an older turn from taking over.
    _newestTurn = std::max(_newestTurn, turn);
    return Guard(this, [this, dimmed, turn] { SetAlpha(dimmed ? SHADOW_ALPHA : 0, turn); });
}

Tween WindowShadow::Fade(bool dimmed, int turn)
{
    _newestTurn = std::max(_newestTurn, turn);
    return Animate::To(
        this, [this] { return _veil->Alpha(); }, [this, turn](float alpha) { SetAlpha(alpha, turn); },
        dimmed ? SHADOW_ALPHA : 0, WindowsManager::ANIMATION_TIME);
}

void WindowShadow::SetAlpha(float alpha, int turn)
{
    if (turn == _newestTurn)
        GraphicExtensions::SetAlpha(*_veil, alpha);
}

void WindowShadow::SetShown(bool shown)
{
    _canvas->SetEnabled(shown);
    if (!shown)
        GraphicExtensions::SetAlpha(*_veil, 0);
}

void WindowShadow::SetSortingOrder(int order)
{
    _canvas->SetSortingOrder(order);
}

} // namespace pelmora
