/*
 * Hands out handles that share a timeline, and drives those timelines. Making a tween puts its
 * timeline in the playing list, so it starts by itself; adding it to a sequence marks it as
 * nested, and from then on the sequence drives it. `Tweens::Step` advances the list, then drops
 * what has ended. The setters change the shared timeline, and do nothing once it has ended.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/tween/Timeline.h"

#include <stdexcept>

namespace pelmora
{

using detail::SequenceTimeline;
using detail::Timeline;

namespace
{

/// Ended timelines stay here until the next step, so none is destroyed inside one of its own callbacks.
std::vector<std::shared_ptr<Timeline>> playing;

SequenceTimeline& Steps(const std::shared_ptr<Timeline>& timeline)
{
    if (!timeline)
        throw std::logic_error("added a step to an empty sequence handle; make one with Sequence(owner)");
    return static_cast<SequenceTimeline&>(*timeline);
}

/// A callback is a step of no length that calls back when it completes.
Tween CallbackStep(Owner owner, Callback callback)
{
    return Tween::Progress(owner, 0, nullptr).OnComplete(std::move(callback));
}

} // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline))
{
    playing.push_back(_timeline);
}

Tween Tween::Progress(Owner owner, float seconds, std::function<std::function<void(float)>()> begin)
{
    return Tween(std::make_shared<detail::ValueTimeline>(owner, seconds, std::move(begin)));
}

Tween Tween::SetEase(Ease ease) const
{
    return SetCurve([ease](float t) { return Evaluate(ease, t); });
}

Tween Tween::SetCurve(std::function<float(float)> curve) const
{
    if (IsActive())
        _timeline->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (IsActive())
        _timeline->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (IsActive())
    {
        // A count of 0 means one round, and a negative one means no end.
        _timeline->loops = count < 0 ? Forever : std::max(count, 1);
        _timeline->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    if (IsActive() && callback)
        _timeline->onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::Finally(Callback callback) const
{
    if (IsActive() && callback)
        _timeline->onFinally.push_back(std::move(callback));
    return *this;
}

void Tween::Kill() const
{
    // The copy keeps the timeline alive when a callback drops or reassigns this handle.
    if (const auto timeline = _timeline)
        timeline->Kill();
}

void Tween::Complete() const
{
    if (const auto timeline = _timeline)
        timeline->Finish(true, true);
}

void Tween::CompleteSilently() const
{
    // The tween's own completion callbacks run, but not those of its steps; the finally callbacks
    // of both do.
    if (const auto timeline = _timeline)
        timeline->Finish(true, false);
}

void Tween::Pause() const
{
    // `Tweens::Step` reads this flag and passes over nested timelines, so a step is paused through
    // its sequence.
    if (IsActive())
        _timeline->paused = true;
}

void Tween::Resume() const
{
    if (IsActive())
        _timeline->paused = false;
}

bool Tween::IsActive() const
{
    return _timeline && _timeline->IsActive();
}

float Tween::Duration() const
{
    return _timeline ? static_cast<float>(_timeline->Duration()) : 0;
}

Wait Tween::operator co_await() const
{
    // The wait ends in the same way on completion, on a kill and on the loss of the owner.
    return While([tween = *this] { return tween.IsActive(); });
}

Sequence::Sequence(Owner owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const
{
    Steps(_timeline).Append(tween._timeline);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    Steps(_timeline).Join(tween._timeline);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const
{
    Steps(_timeline).Insert(std::max(atSeconds, 0.0f), tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    Steps(_timeline).AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    return Append(CallbackStep(Steps(_timeline).owner, std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const
{
    return Insert(atSeconds, CallbackStep(Steps(_timeline).owner, std::move(callback)));
}

Sequence Sequence::SetDelay(float seconds) const
{
    // Wrapped to return a `Sequence`, so that `Append` and the like can follow in the chain.
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int count, LoopType type) const
{
    Tween::SetLoops(count, type);
    return *this;
}

Sequence Sequence::OnComplete(Callback callback) const
{
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::Finally(Callback callback) const
{
    Tween::Finally(std::move(callback));
    return *this;
}

void Tweens::Step(float deltaSeconds)
{
    // Goes by index, and holds a pointer of its own, because a callback may start a tween and so
    // make the list grow and move.
    for (size_t i = 0; i < playing.size(); ++i)
    {
        const std::shared_ptr<Timeline> timeline = playing[i];
        // A tween first moves in a frame after the one it was made in, which leaves time to set it
        // up or to nest it.
        if (!timeline->nested && !timeline->paused && timeline->bornInFrame < Time::Frame())
            timeline->AdvanceTo(timeline->elapsed += deltaSeconds);
    }

    // The list is emptied first, so tweens started by a finally callback land in the new list and
    // are kept.
    for (std::shared_ptr<Timeline>& timeline : std::exchange(playing, {}))
    {
        if (timeline->nested)
            continue;
        if (timeline->IsActive())
        {
            playing.push_back(std::move(timeline));
            continue;
        }
        // A step may belong to someone who is still there and waits for its `Finally`.
        timeline->Kill();
        // A callback may hold a handle to its own tween; unless released, the two would keep each
        // other alive.
        timeline->Release();
    }
}

void Tweens::KillAll(Owner owner)
{
    // Works on a copy, since finally callbacks may start tweens. Killed timelines stay in the list
    // until the next step.
    for (const auto& timeline : std::vector(playing))
        timeline->KillOwnedBy(owner);
}

void Tweens::Clear()
{
    // The callbacks are dropped without being called, the finally ones included.
    for (const auto& timeline : std::exchange(playing, {}))
        timeline->Release();
}

} // namespace pelmora
