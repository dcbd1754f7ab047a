/*
 * Pops up a small panel, holds it and fades it out. The node's active flag doubles as the "open"
 * state: Show sets it, and Hide clears it only after its fade.
 */
#include "windows/effects/LikePanelTooltip.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

void LikePanelTooltip::OnCreated()
{
    using namespace kit;
    const TagLook look{
        .symbol = Sprite::Art("heart"), .symbolTone = Tone::Heart, .surface = Tone::Scrim, .text = Tone::White};
    _panel = Chip(GetNode(), "Panel", "win_like_tooltip", look).node;
    GetNode().Add<CanvasGroup>().SetAlpha(0).GetNode().SetActive(false);
}

void LikePanelTooltip::Show()
{
    constexpr float PopScale = 1.1f;
    // The whole run blocks another Show: 0.3 + 0.2 + 3 seconds, then 0.5 for the fade in Hide, 4
    // in all.
    if (GetNode().IsActiveSelf())
        return;
    GetNode().SetActive(true);
    Sequence(this)
        .Append(Animate::Scale(*_panel, PopScale, 0.3f))
        .Join(Animate::Fade(GetNode(), 1, 0.3f))
        .Append(Animate::Scale(*_panel, 1, 0.2f))
        .AppendInterval(3)
        .OnComplete([this] { Hide(); });
}

void LikePanelTooltip::Hide()
{
    Animate::Fade(GetNode(), 0, 0.5f).OnComplete([this] { GetNode().SetActive(false); });
}

} // namespace pelmora
