/*
 * Shows a house ad over the whole screen and reports on closing whether its clip was watched. With
 * a clip length above zero, PlayClip hides the continue button and drives the meter until the time
 * is up; Close then passes `_watched` on.
 */
#include "services/ads/house/FullScreenAd.h"

#include "engine/canvas/input/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "ui/kit/Emblem.h"
#include "ui/kit/Pieces.h"

#include <cmath>

namespace pelmora
{

namespace
{

constexpr float SweepsPerClip = 2;
constexpr float PopSeconds = 0.3f;

} // namespace

FullScreenAd::FullScreenAd(const HouseCreative& creative, float clipSeconds,
                           platform::AdPresenter::ClosedCallback onClosed)
    : _creative(creative), _clipSeconds(clipSeconds), _onClosed(std::move(onClosed))
{}

void FullScreenAd::OnCreated()
{
    Build();
    Input::Current().SetOverlay(GetNode());
    if (_clipSeconds > 0)
        StartRoutine(PlayClip());
}

Routine FullScreenAd::PlayClip()
{
    _continue->SetActive(false);
    for (float played = 0; played < _clipSeconds; played += Time::Delta())
    {
        ShowProgress(played / _clipSeconds);
        // Rounded up, so 4.2 seconds left reads 5 and the countdown never shows 0.
        kit::SetWords(*_status, kit::Tr("house_ad_reward_in", static_cast<int>(std::ceil(_clipSeconds - played))));
        co_await NextFrame();
    }
    // Set only after the full clip, so an earlier Close does not report it as watched.
    _watched = true;
    ShowProgress(1);
    kit::SetWords(*_status, "house_ad_reward_earned");
    _meter->Parent()->SetActive(false);
    _continue->SetActive(true).SetScale(0.8f);
    Animate::Scale(*_continue, 1, PopSeconds).SetEase(Ease::OutBack);
}

void FullScreenAd::ShowProgress(float fraction)
{
    kit::SetMeter(*_meter, fraction);
    kit::SweepGlass(*_glass, fraction * SweepsPerClip);
}

void FullScreenAd::Close()
{
    GetNode().Destroy();
    CallOnce(_onClosed, _watched);
}

} // namespace pelmora
