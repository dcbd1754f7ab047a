/*
 * Drives the percentage, the bar and the pulsing rings. The pulse runs from `OnShowed` to
 * `OnHidden`, which also resets the value for the next showing.
 */
#include "ui/dialogs/LoadingWindow.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Pieces.h"

namespace pelmora
{

namespace
{
constexpr float PulseSeconds = 0.8f;
constexpr float YellowScale = 0.75f;
constexpr float GrayScale = 1.3f;
} // namespace

void LoadingWindow::ChangeValue(float value)
{
    // NaN, as from 0 / 0, becomes 0, since it has no valid cast to int. The cast below cuts off
    // decimals, so 0.999 shows 99%.
    value = std::isnan(value) ? 0 : Clamp01(value);
    _progressText->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
    kit::SetMeter(*_slider, value);
}

void LoadingWindow::OnShowed()
{
    StopPulse();
    // One loop takes 1.6 seconds: yellow shrinks to 0.75 while grey grows to 1.3, then both return
    // to 1.
    _logoAnimation = Sequence(this)
                         .Append(Animate::Scale(*_yellowCircles, YellowScale, PulseSeconds))
                         .Join(Animate::Scale(*_grayCircles, GrayScale, PulseSeconds))
                         .Append(Animate::Scale(*_yellowCircles, 1, PulseSeconds))
                         .Join(Animate::Scale(*_grayCircles, 1, PulseSeconds))
                         .SetLoops(Tween::Forever);
}

void LoadingWindow::OnHidden()
{
    _onClickClose = nullptr;
    StopPulse();
    ChangeValue(0);
}

void LoadingWindow::OnClickClose()
{
    OnBack();
    CallOnce(_onClickClose);
}

void LoadingWindow::StopPulse()
{
    _logoAnimation.Kill();
    _yellowCircles->SetScale(1);
    _grayCircles->SetScale(1);
}

} // namespace pelmora
