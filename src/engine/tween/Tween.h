#pragma once

#include "engine/core/Coroutines.h"
#include "engine/core/Geometry.h"
#include "engine/tween/Ease.h"

namespace pelmora
{

namespace detail
{
class Timeline;
}

enum class LoopType
{
    Restart,
    Yoyo
};

/// A handle of an animation. The animation starts in the frame after it is made, plays whether or not the handle is
/// kept, and dies silently with its owner. Every call on an empty handle, or a finished animation's, is harmless.
/// `Animate.h` has the ready-made ones.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `begin` when the tween starts, so that it can read where to start from; `begin` returns the function
    /// that is then given the eased progress, from 0 to 1, in every frame.
    static Tween Progress(Owner owner, float seconds, std::function<std::function<void(float)>()> begin);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetCurve(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Adds a callback for the end, which is not called when the tween is killed.
    Tween OnComplete(Callback callback) const;
    /// The same for a caller that the tween may outlive.
    template <class Self, class Handler>
    Tween OnComplete(Self* owner, Handler handler) const
    {
        return OnComplete(Guard(owner, std::move(handler)));
    }
    /// Adds a callback for however it ends, completed or killed, after those of `OnComplete`: the place to unlock.
    Tween Finally(Callback callback) const;

    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, running every callback on the way. An endless loop ends with its current round.
    void Complete() const;
    /// Jumps to the end, running its own completion callbacks but none of those inside it.
    void CompleteSilently() const;
    void Pause() const;
    void Resume() const;

    /// Neither finished nor killed.
    bool IsActive() const;
    /// With its delay and loops.
    float Duration() const;

    /// Waits until it is no longer active.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    explicit Tween(std::shared_ptr<detail::Timeline> timeline);

    std::shared_ptr<detail::Timeline> _timeline;
};

/// Tweens and callbacks on one time line. A tween that is added to it is played by it from then on.
///
///     Sequence(this).Append(Animate::Fade(card, 1, 0.3f)).Join(Animate::Scale(card, 1, 0.3f)).AppendCallback(...);
class Sequence : public Tween
{
public:
    /// An empty handle, to be assigned later. Nothing can be added to it.
    Sequence() = default;
    /// A new sequence. Left empty, it completes in the next frame.
    explicit Sequence(Owner owner);

    /// Starts when everything added before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts with the step that was appended last, be that a tween, an interval or a callback.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;

    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    Sequence OnComplete(Callback callback) const;
    template <class Self, class Handler>
    Sequence OnComplete(Self* owner, Handler handler) const
    {
        return OnComplete(Guard(owner, std::move(handler)));
    }
    Sequence Finally(Callback callback) const;
};

/// The frame loop's side of tweens.
namespace Tweens
{

void Step(float deltaSeconds);
/// Kills the tweens of one owner, inside sequences too. The owner of a ready-made tween is its target.
void KillAll(Owner owner);
/// Drops every tween without any callback.
void Clear();

} // namespace Tweens

} // namespace pelmora
