#pragma once

#include "engine/tween/Tween.h"

#include <limits>

namespace pelmora::detail
{

/// What a `Tween` handle points at: something that plays in rounds, after a delay.
/// Callbacks may kill or complete any timeline, the one that called them included.
class Timeline
{
public:
    explicit Timeline(Owner timelineOwner);
    virtual ~Timeline() = default;

    bool IsActive() const { return _phase == Phase::Playing && owner.IsAlive(); }
    double Duration() const;

    /// Plays on to `time`, counted from before the delay.
    void AdvanceTo(double time);
    /// Jumps to the end. The flags say whose completion callbacks run.
    void Finish(bool ownCallbacks, bool innerCallbacks);
    void Kill();
    virtual void KillOwnedBy(Owner target);
    /// Lets go of every callback and of what they captured.
    virtual void Release();

    /// Makes a finished step of a looping sequence playable again.
    void Rewind();
    /// Shows the state at `time` without callbacks, for the way back of a yoyo.
    void ShowAt(double time);

    Owner owner;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<float(float)> curve;
    std::vector<Callback> onComplete;
    std::vector<Callback> onFinally;

    double elapsed = 0;
    std::int64_t bornInFrame;
    bool paused = false;
    bool nested = false;

protected:
    static constexpr double Endless = std::numeric_limits<double>::infinity();
    /// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
    static constexpr double Tolerance = 1e-5;

    virtual double RoundLength() const = 0;
    virtual void PlayRound(double time) = 0;
    virtual void FinishRound(bool callbacks) = 0;
    virtual void ShowRound(double time) = 0;
    virtual void RewindRound() {}
    virtual void KillSteps() {}

private:
    enum class Phase
    {
        Playing,
        Finished,
        Killed
    };

    bool IsBackward(std::int64_t round) const { return loopType == LoopType::Yoyo && round % 2 == 1; }
    std::int64_t RoundAt(double time) const;
    void EndRound(bool callbacks);
    void RunFinally();

    Phase _phase = Phase::Playing;
    std::int64_t _round = 0;
};

/// Drives one value.
class ValueTimeline : public Timeline
{
public:
    using Apply = std::function<void(float)>;

    ValueTimeline(Owner owner, double seconds, std::function<Apply()> begin);
    void Release() override;

private:
    double RoundLength() const override { return _seconds; }
    void PlayRound(double time) override;
    void FinishRound(bool callbacks) override;
    void ShowRound(double time) override;

    double _seconds;
    std::function<Apply()> _begin;
    Apply _apply;
};

/// Plays other timelines, each from its own start.
class SequenceTimeline : public Timeline
{
public:
    using Timeline::Timeline;

    void Insert(double start, std::shared_ptr<Timeline> timeline);
    void Append(std::shared_ptr<Timeline> timeline);
    void Join(std::shared_ptr<Timeline> timeline) { Insert(_lastStart, std::move(timeline)); }
    void AppendInterval(double seconds);

    void KillOwnedBy(Owner target) override;
    void Release() override;

private:
    struct Step
    {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double RoundLength() const override { return _length; }
    void PlayRound(double time) override;
    void FinishRound(bool callbacks) override;
    void ShowRound(double time) override;
    void RewindRound() override;
    void KillSteps() override;

    /// By start, and among equals in the order of adding.
    std::vector<Step> _steps;
    double _length = 0;
    double _lastStart = 0;
};

} // namespace pelmora::detail
