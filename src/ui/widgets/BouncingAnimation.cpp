/*
 * Plays a pause and then a row of swell-and-shrink waves as one sequence, whose completion
 * schedules the next round if it repeats.
 */
#include "ui/widgets/BouncingAnimation.h"

#include "engine/tween/Animate.h"

namespace pelmora
{

void BouncingAnimation::StartAnimation(int waveCount, float size, float duration, float timeOut, bool repeat,
                                       float delayToRepeat, Callback endWaveCallback)
{
    StopAnimation();
    _tween = Sequence(this).AppendInterval(timeOut);
    for (int wave = 0; wave < waveCount; ++wave)
    {
        // With a `timeOut` of 1, three waves of 0.2 each way last 1 + 3 × 0.4 = 2.2 seconds.
        _tween.Append(Animate::Scale(GetNode(), size, duration).SetEase(Ease::InOutCirc))
            .Append(Animate::Scale(GetNode(), 1, duration).SetEase(Ease::InOutCirc))
            .AppendCallback(endWaveCallback);
    }
    if (!repeat)
        return;

    // The arguments are captured by value, because this runs after the call that received them has
    // returned.
    const Callback again = [=, this] { StartAnimation(waveCount, size, duration, timeOut, true, delayToRepeat); };
    _tween.OnComplete([=, this] { _repeatTween = Animate::After(this, delayToRepeat, again); });
}

void BouncingAnimation::StopAnimation()
{
    // Killed, not completed: completing either of them would start the next round.
    _tween.Kill();
    _repeatTween.Kill();
    GetNode().SetScale(1);
}

} // namespace pelmora
