/*
 * Turns a scroll position or a flag into the alpha of its node's canvas group.
 */
#include "ui/widgets/ScrollShadow.h"

#include "engine/canvas/CanvasGroup.h"

namespace pelmora
{

void ScrollShadow::OnValueChanged(Vec2 normalizedPosition)
{
    constexpr float FadeRange = 0.1f;
    // At y = 0.95 this gives 0.5, and from 0.9 downwards 1 or more.
    GetNode().Ensure<CanvasGroup>().SetAlpha((1 - normalizedPosition.y) / FadeRange);
}

void ScrollShadow::OnValueChanged(bool shown)
{
    GetNode().Ensure<CanvasGroup>().SetAlpha(shown ? 1 : 0);
}

} // namespace pelmora
