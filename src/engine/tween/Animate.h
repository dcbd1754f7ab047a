#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// The ready-made tweens. Each belongs to its target, and starts from what the target has when the tween begins.
namespace Animate
{

/// To an anchored position.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveBy(Node& node, Vec2 offset, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveWorld(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// Through every degree on the way: 0 to 360 is a full turn.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
Tween Pivot(Node& node, Vec2 to, float seconds);
/// Swings about its position, less and less, and ends where it began.
Tween Shake(Node& node, Vec2 strength, float seconds, int swings = 5);
/// Swells by `amount` and springs back.
Tween Punch(Node& node, float amount, float seconds);

/// Fades the node with its children, through its `CanvasGroup`, which is added if it has none.
Tween Fade(Node& node, float toAlpha, float seconds);
Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);

/// Any value that can be interpolated, from what `get` returns when the tween begins.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(Owner owner, Get get, Set set, std::type_identity_t<T> to, float seconds)
{
    return Tween::Progress(owner, seconds, [=] { return [=, from = T(get())](float t) { set(Lerp(from, to, t)); }; });
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
/// Calls back after a delay.
Tween After(Owner owner, float seconds, Callback callback);

} // namespace Animate

} // namespace pelmora
