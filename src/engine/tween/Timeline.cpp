/*
 * Plays timelines in rounds, on two paths. `AdvanceTo` goes forward, ending the rounds it passes
 * and running callbacks; `ShowAt` puts values where they stand at a given time, which is how steps
 * run backward in a yoyo. Values and sequences each supply what a round does. A callback may end
 * the timeline that called it, so the state is asked again after such calls.
 */
#include "engine/tween/Timeline.h"

#include "engine/core/Log.h"
#include "engine/core/Reversed.h"
#include "engine/core/Time.h"

#include <ranges>

namespace pelmora::detail
{

Timeline::Timeline(Owner timelineOwner) : owner(std::move(timelineOwner)), bornInFrame(Time::Frame()) {}

double Timeline::Duration() const
{
    return loops == Tween::Forever ? Endless : delay + RoundLength() * loops;
}

std::int64_t Timeline::RoundAt(double time) const
{
    if (RoundLength() <= 0)
        return 0;
    const auto round = static_cast<std::int64_t>(std::max(time - delay, 0.0) / RoundLength());
    // With a delay of 1 and three rounds of 2, time 7 gives 3, which is held at 2, the index of
    // the last round.
    return loops == Tween::Forever ? round : std::min<std::int64_t>(round, loops - 1);
}

void Timeline::AdvanceTo(double time)
{
    if (!IsActive() || time < delay - Tolerance)
        return;

    // A long frame may pass several rounds; they are brought to their ends one by one, so the
    // callbacks of their steps are not skipped.
    while (IsActive() && _round < RoundAt(time))
    {
        EndRound(true);
        if (IsActive() && !IsBackward(++_round))
        {
            ShowRound(0);
            RewindRound();
        }
    }
    if (!IsActive())
        return;
    if (time >= Duration() - Tolerance)
        return Finish(true, true);

    // Round 0 is kept out of the product because an endless step makes the round infinitely long,
    // and 0 times infinity is not a number.
    const double inRound = std::max(time - delay - (_round > 0 ? _round * RoundLength() : 0), 0.0);
    if (IsBackward(_round))
        ShowRound(RoundLength() - inRound);
    else
        PlayRound(inRound);
}

void Timeline::EndRound(bool callbacks)
{
    if (IsBackward(_round))
        ShowRound(0);
    else
        FinishRound(callbacks);
}

void Timeline::Finish(bool ownCallbacks, bool innerCallbacks)
{
    if (!IsActive())
        return;
    EndRound(innerCallbacks);
    if (!IsActive())
        return;
    // The jump may come from an early round, so the end of the last one is shown: two yoyo rounds
    // end at the start, three at the far end.
    if (loops > 1 && loopType == LoopType::Yoyo)
        ShowRound(IsBackward(loops - 1) ? 0 : RoundLength());

    // Set before the callbacks, so one that kills or completes this timeline cannot make the
    // finally callbacks run twice.
    _phase = Phase::Finished;
    if (ownCallbacks)
    {
        // The completion callbacks are kept, because a step of a looping sequence may finish again
        // in the next round.
        for (const Callback& callback : std::vector(onComplete))
            Log::Contain("Tween", callback);
    }
    RunFinally();
}

void Timeline::Kill()
{
    const bool wasActive = IsActive();
    _phase = Phase::Killed;
    KillSteps();
    if (wasActive)
        RunFinally();
}

void Timeline::RunFinally()
{
    for (const Callback& callback : std::exchange(onFinally, {}))
        Log::Contain("Tween", callback);
}

void Timeline::KillOwnedBy(Owner target)
{
    if (owner == target)
        Kill();
}

void Timeline::Release()
{
    onComplete.clear();
    onFinally.clear();
}

void Timeline::Rewind()
{
    if (_phase == Phase::Killed)
        return;
    _phase = Phase::Playing;
    _round = 0;
    RewindRound();
}

void Timeline::ShowAt(double time)
{
    // A finished step must still show itself on the way back, so this does not ask `IsActive`.
    if (_phase == Phase::Killed || !owner.IsAlive())
        return;
    const std::int64_t round = RoundAt(time);
    const double inRound = std::clamp(time - delay - (round > 0 ? round * RoundLength() : 0), 0.0, RoundLength());
    ShowRound(IsBackward(round) ? RoundLength() - inRound : inRound);
}

ValueTimeline::ValueTimeline(Owner owner, double seconds, std::function<Apply()> begin)
    : Timeline(std::move(owner)), _seconds(seconds > 0 ? seconds : 0), _begin(std::move(begin))
{}

void ValueTimeline::PlayRound(double time)
{
    // The begin function runs once, at the first play; later rounds keep the starting value it
    // read.
    if (_begin)
        Log::Contain("Tween", [this] { _apply = std::exchange(_begin, nullptr)(); });
    ShowRound(time);
}

void ValueTimeline::FinishRound(bool)
{
    PlayRound(_seconds);
}

void ValueTimeline::ShowRound(double time)
{
    if (!_apply)
        return;
    // A length of 0 gives 1 and not 0 / 0. At 0.5 of 2 seconds the fraction is 0.25, which
    // OutQuad, the default, turns into 0.4375.
    const float fraction = time >= _seconds ? 1 : static_cast<float>(time / _seconds);
    Log::Contain("Tween", [&] { _apply(curve ? curve(fraction) : Evaluate(Ease::OutQuad, fraction)); });
}

void ValueTimeline::Release()
{
    Timeline::Release();
    _begin = nullptr;
    _apply = nullptr;
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> timeline)
{
    if (!timeline || !timeline->IsActive() || timeline->nested || timeline.get() == this)
        return;
    timeline->nested = true;
    // The duration is read here, so a delay or loops set on the step afterwards do not lengthen
    // the sequence.
    _length = std::max(_length, start + timeline->Duration());
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, std::move(timeline)});
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> timeline)
{
    _lastStart = _length;
    Join(std::move(timeline));
}

void SequenceTimeline::AppendInterval(double seconds)
{
    // A `Join` after an interval starts with the interval: behind a step of 1 second and an
    // interval of 0.5, it starts at 1.
    _lastStart = _length;
    _length += std::max(seconds, 0.0);
}

// The loops over the steps go by index, because a callback may add steps.

void SequenceTimeline::PlayRound(double time)
{
    for (size_t i = 0; i < _steps.size() && IsActive() && _steps[i].start <= time + Tolerance; ++i)
        _steps[i].timeline->AdvanceTo(time - _steps[i].start);
}

void SequenceTimeline::FinishRound(bool callbacks)
{
    for (size_t i = 0; i < _steps.size() && IsActive(); ++i)
        _steps[i].timeline->Finish(callbacks, callbacks);
}

void SequenceTimeline::ShowRound(double time)
{
    // Where several steps move one value, the one that runs at `time` has the last word.
    for (const Step& step : Reversed(_steps))
    {
        if (step.start > time)
            step.timeline->ShowAt(0);
    }
    for (const Step& step : _steps)
    {
        if (step.start <= time)
            step.timeline->ShowAt(time - step.start);
    }
}

void SequenceTimeline::RewindRound()
{
    for (const Step& step : _steps)
        step.timeline->Rewind();
}

void SequenceTimeline::KillSteps()
{
    for (size_t i = 0; i < _steps.size(); ++i)
        _steps[i].timeline->Kill();
}

void SequenceTimeline::KillOwnedBy(Owner target)
{
    // A match on the sequence itself kills its steps too. Otherwise the search goes on inside, and
    // a step killed there leaves the length as it was.
    Timeline::KillOwnedBy(target);
    for (size_t i = 0; i < _steps.size(); ++i)
        _steps[i].timeline->KillOwnedBy(target);
}

void SequenceTimeline::Release()
{
    Timeline::Release();
    for (const Step& step : std::exchange(_steps, {}))
        step.timeline->Release();
}

} // namespace pelmora::detail
