#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class CanvasGroup;

/// A pointing hand whose fingertip is its node's position. At angle 0 it points up. It starts hidden.
class TapHand : public Component
{
public:
    Sequence Show(Vec2 worldPosition, float angle);
    Sequence ShowLocal(Vec2 localPosition, float angle);
    Sequence Hide();
    void HideFast();
    /// A second's move.
    Sequence Animation(Vec2 worldTarget);
    Sequence AnimationLocal(Vec2 localTarget);
    void SetTapHandAsLastSibling();
    /// Keeps its place on the screen.
    void SetParent(Node& parent, bool resetScale);

protected:
    void OnCreated() override;

private:
    Sequence NewSequence();
    Sequence Appear(Callback place, float angle);

    Ref<CanvasGroup> _group;
    Sequence _sequence;
};

} // namespace pelmora
