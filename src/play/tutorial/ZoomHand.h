#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class CanvasGroup;

/// Two arrows that spread, as fingers do to zoom in. It starts hidden.
class ZoomHand : public Component
{
public:
    /// `shadow` darkens the background while the gesture shows.
    explicit ZoomHand(CanvasGroup* shadow = nullptr);

    Sequence Show(Vec2 localPosition);
    Sequence Hide();
    void HideFast();
    /// Keeps its place on the screen.
    void SetParent(Node& parent, bool resetScale);

protected:
    void OnCreated() override;

private:
    void FinishAnimations();
    Sequence Fade(float alpha);
    void Spread();
    void Deactivate();
    void ResetArrows();

    Ref<CanvasGroup> _group;
    Ref<Node> _topArrow;
    Ref<Node> _bottomArrow;
    Ref<CanvasGroup> _shadow;
    Sequence _sequence;
    Sequence _spread;
};

} // namespace pelmora
