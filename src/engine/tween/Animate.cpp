/*
 * Builds tweens out of a getter, which gives the starting value when the tween first plays, and a
 * setter, which takes the value for the eased fraction of the time. Moves from one value to
 * another go through `To`, many by way of `Property`. Offsets and waves give `Tween::Progress` a
 * begin function of their own, because they need the starting value as a base. The lambdas hold
 * bare references to the target, and passing it as owner stops the playing once it is gone.
 */
#include "engine/tween/Animate.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"

#include <numbers>

namespace pelmora::Animate
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

/// Tweens a property through its getter and setter.
template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, Target& (Target::*set)(T), T to, float seconds)
{
    return To(
        &target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
        seconds);
}

/// Swings to either side of 0, less and less.
float DyingWave(float t, float halfSwings)
{
    // The factor 1 - t brings the wave to 0 at t = 1. With 5 half swings, t = 0.1 gives 0.9 and t
    // = 0.3 gives -0.7.
    return std::sin(t * halfSwings * Pi) * (1 - t);
}

} // namespace

Tween Move(Node& node, Vec2 to, float seconds)
{
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveX(Node& node, float to, float seconds)
{
    return To(
        &node, [&node] { return node.Position().x; }, [&node](float x) { node.SetX(x); }, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds)
{
    return To(
        &node, [&node] { return node.Position().y; }, [&node](float y) { node.SetY(y); }, to, seconds);
}

Tween MoveBy(Node& node, Vec2 offset, float seconds)
{
    return Tween::Progress(&node, seconds, [&node, offset] {
        return [&node, offset, from = node.Position()](float t) { node.SetPosition(from + offset * t); };
    });
}

Tween MoveLocal(Node& node, Vec2 to, float seconds)
{
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveWorld(Node& node, Vec2 to, float seconds)
{
    return Property(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds)
{
    // The types are given by hand, so the member pointers are matched to `Vec2` and not deduced
    // from the setter.
    return Property<Node, Vec2>(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds)
{
    return Scale(node, Vec2{to, to}, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds)
{
    return Property(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween SizeDelta(Node& node, Vec2 to, float seconds)
{
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Pivot(Node& node, Vec2 to, float seconds)
{
    return Property(node, &Node::Pivot, &Node::SetPivot, to, seconds);
}

Tween Shake(Node& node, Vec2 strength, float seconds, int swings)
{
    const auto begin = [&node, strength, swings] {
        return [&node, strength, swings, rest = node.Position()](float t) {
            node.SetPosition(rest + strength * DyingWave(t, swings));
        };
    };
    // With no ease set, the fraction would run through OutQuad, which crowds the swings into the
    // first part of the time.
    return Tween::Progress(&node, seconds, begin).SetEase(Ease::Linear);
}

Tween Punch(Node& node, float amount, float seconds)
{
    // The first of a wave's two half swings peaks at this height.
    constexpr float peak = 0.766f;
    const auto begin = [&node, amount] {
        return [&node, amount, rest = node.Scale()](float t) {
            // Dividing by the peak makes `amount` the true height: 0.2 swells to 1.2 times the
            // resting scale, then dips to about 0.92 before it settles.
            node.SetScale(rest * (1 + amount * DyingWave(t, 2) / peak));
        };
    };
    return Tween::Progress(&node, seconds, begin).SetEase(Ease::Linear);
}

Tween Fade(Node& node, float toAlpha, float seconds)
{
    // The group is looked up or added now, not when the tween begins. The tween still belongs to
    // the node, so killing the node's tweens ends it.
    CanvasGroup& group = node.Ensure<CanvasGroup>();
    return To(
        &node, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, toAlpha, seconds);
}

Tween Fade(CanvasGroup& group, float toAlpha, float seconds)
{
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds)
{
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Image& image, float toAmount, float seconds)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, toAmount, seconds);
}

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween After(Owner owner, float seconds, Callback callback)
{
    // The callback is a step of the sequence, not its own completion callback: `Complete` runs it
    // at once, while `CompleteSilently` and `Kill` leave it out.
    return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(callback));
}

} // namespace pelmora::Animate
