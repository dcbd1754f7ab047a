/*
 * Turns the events of the ad mediation into the wrapper's own state and events. OnEnable registers
 * the handlers of banner, interstitial and rewarded ads under one listener object; they log,
 * update the unit of their format where needed and pass the outcome on through Queue. The two
 * full-screen formats share MarkLoaded and EndShow, which keep the flags of a unit and release the
 * waiting close callback. For these formats a failure or a close also leads to the next request.
 */
#include "services/ads/AdMediationWrapper.h"

#include "platform/Platform.h"

#include <fmt/core.h>

namespace pelmora
{

using platform::AdError;
using platform::AdMediation;

namespace
{

std::string Describe(const platform::LoadedAdRecord& ad)
{
    return fmt::format("{}; {}; {}; {}", ad.AdUnitId, ad.NetworkName, ad.CreativeId, ad.NetworkPlacement);
}

// Adds the revenue as a fifth field, so a paid line can be matched with the shown and clicked
// lines of the same ad.
std::string DescribePaid(const platform::LoadedAdRecord& ad)
{
    return fmt::format("{}; {}", Describe(ad), ad.Revenue);
}

} // namespace

void AdMediationWrapper::OnEnable()
{
    AdMediation& mediation = platform::Use<AdMediation>();
    // Has to come before the three ListenTo calls, which dereference `_listening`.
    const Object* listener = &_listening.emplace();
    mediation.OnInitialized.Subscribe(listener, [this, &mediation] {
        _log.Log("Initialized, version " + mediation.Version());
        _initialized = true;
    });
    mediation.OnRewardReceived.Subscribe(listener, [this] {
        _log.Log("OnRewardedVideoReceivedRewardEvent");
        // The exchange leaves null behind, so a second reward event for the same video finds
        // nothing to pay out. EndShow does not touch this callback, so the reward may also arrive
        // after the close.
        Post(std::exchange(_rewarded.pending.RewardedCallback, nullptr));
    });
    ListenToBanner(mediation.Banner);
    ListenToInterstitial(mediation.Interstitial);
    ListenToRewarded(mediation.Rewarded);
}

void AdMediationWrapper::ListenToBanner(AdMediation::AdEvents& events)
{
    const Object* listener = &*_listening;
    events.Loaded.Subscribe(listener, [this](const Ad& ad) { OnBannerLoaded(ad); });
    events.LoadFailed.Subscribe(listener, [this](const AdError& error) { OnBannerFailed(error); });
    events.Clicked.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnBannerAdClickedEvent " + Describe(ad));
        QueueDetails(BannerClicked, ad);
    });
    events.RevenuePaid.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnBannerAdRevenuePaidEvent " + DescribePaid(ad));
        Queue(BannerImpressionTracked, ad);
    });
}

void AdMediationWrapper::OnBannerLoaded(const Ad& ad)
{
    _log.Log("OnBannerAdLoadedEvent " + Describe(ad));
    _banner.loaded = true;
    TrackFirstBanner();
    Queue(BannerLoaded, ad);
    // A banner can finish loading after it was hidden. It is then hidden again and BannerShown is
    // left out, while BannerLoaded and the success callback still go out.
    if (_bannerHidden)
        platform::Use<AdMediation>().HideBanner();
    else
        QueueDetails(BannerShown, ad);
    Queue(BannerCallback, ToString(AdState::success));
}

void AdMediationWrapper::OnBannerFailed(const AdError& error)
{
    _log.LogError("OnBannerAdFailedEvent: " + error.message);
    Queue(BannerFailed, error.code);
    // Only this event translates a lost connection into no_internet; BannerFailed carries the raw
    // code in every case.
    Queue(BannerCallback, error.code == AdError::NoNetwork ? ToString(AdState::no_internet) : error.code);
}

void AdMediationWrapper::ListenToInterstitial(AdMediation::AdEvents& events)
{
    const Object* listener = &*_listening;
    events.Loaded.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnInterstitialLoadedEvent " + ad.CreativeId);
        MarkLoaded(_interstitial);
        Queue(InterstitialLoaded, ad.AdUnitId, ad);
    });
    events.LoadFailed.Subscribe(listener, [this](const AdError& error) { OnInterstitialFailed(error); });
    events.Displayed.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnInterstitialShownEvent " + Describe(ad));
        // The ad on screen is used up and must not count as ready for another show.
        _interstitial.loaded = false;
        QueueDetails(InterstitialShown, ad);
    });
    events.DisplayFailed.Subscribe(listener, [this](const AdError& error) {
        // Needed first, because OnInterstitialFailed neither clears `showing` nor releases the
        // close callback.
        EndShow(_interstitial);
        OnInterstitialFailed(error);
    });
    events.Clicked.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnInterstitialClickedEvent " + Describe(ad));
        QueueDetails(InterstitialClicked, ad);
    });
    events.Hidden.Subscribe(listener, [this](const Ad& ad) { OnInterstitialHidden(ad); });
    events.RevenuePaid.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnInterstitialRevenuePaidEvent " + DescribePaid(ad));
        Queue(InterstitialImpressionTracked, ad);
    });
}

// Serves failed loads and failed shows alike: the unit ends up neither requested nor loaded, and
// the next request is left to RetryLater.
void AdMediationWrapper::OnInterstitialFailed(const AdError& error)
{
    _log.LogError("OnInterstitialFailedEvent: " + error.message);
    _interstitial.state = error.code;
    _interstitial.requested = _interstitial.loaded = false;
    Queue(InterstitialFailed, error.code);
    RetryLater(_interstitial, &AdMediationWrapper::RequestInterstitial);
}

void AdMediationWrapper::OnInterstitialHidden(const Ad& ad)
{
    _log.Log("OnInterstitialDismissedEvent " + Describe(ad));
    // The ad is spent, so the success stored by MarkLoaded no longer holds.
    _interstitial.state = ToString(AdState::no_fill);
    EndShow(_interstitial);
    QueueDetails(InterstitialClosed, ad);
    RequestInterstitial();
    // Counting the pause from the close keeps the time spent watching the ad out of it.
    ChangeLastInterstitialTime(_interstitialPlacement);
}

void AdMediationWrapper::ListenToRewarded(AdMediation::AdEvents& events)
{
    const Object* listener = &*_listening;
    events.Loaded.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnRewardedVideoLoadedEvent");
        MarkLoaded(_rewarded);
        Queue(RewardedVideoLoaded, ad);
    });
    events.LoadFailed.Subscribe(listener, [this](const AdError& error) { OnRewardedLoadFailed(error); });
    events.Displayed.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnRewardedVideoShownEvent: " + Describe(ad));
        QueueDetails(RewardedVideoShown, ad);
    });
    events.DisplayFailed.Subscribe(listener, [this](const AdError& error) { OnRewardedDisplayFailed(error); });
    events.Clicked.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnRewardedVideoClickedEvent : " + Describe(ad));
        QueueDetails(RewardedVideoClicked, ad);
    });
    events.Hidden.Subscribe(listener, [this](const Ad& ad) { OnRewardedHidden(ad); });
    events.RevenuePaid.Subscribe(listener, [this](const Ad& ad) {
        _log.Log("OnRewardedVideoRevenuePaidEvent " + DescribePaid(ad));
        Queue(RewardedImpressionTracked, ad);
    });
}

void AdMediationWrapper::OnRewardedLoadFailed(const AdError& error)
{
    _log.LogError("OnRewardedVideoFailedEvent: " + error.message);
    _rewarded.state = error.code;
    _rewarded.requested = false;
    // Releases a caller still waiting for its close callback, which a failed interstitial load
    // does not do.
    EndShow(_rewarded);
    RetryLater(_rewarded, &AdMediationWrapper::RequestReward);
    Queue(RewardedVideoFailed, error.code);
}

void AdMediationWrapper::OnRewardedDisplayFailed(const AdError& error)
{
    _log.LogError("OnRewardedVideoFailedToPlayEvent: " + error.message);
    _rewarded.state = error.code;
    EndShow(_rewarded);
    Queue(RewardedVideoFailed, error.code);
    // Asks again at once, whereas a failed load goes through RetryLater.
    RequestReward();
}

void AdMediationWrapper::OnRewardedHidden(const Ad& ad)
{
    _log.Log("OnRewardedVideoClosedEvent : " + Describe(ad));
    EndShow(_rewarded);
    QueueDetails(RewardedVideoClosed, ad);
    RequestReward();
    // Someone who has just watched a video is spared the next interstitial.
    ChangeLastInterstitialTime("");
}

void AdMediationWrapper::MarkLoaded(FullScreenUnit& unit)
{
    unit.state = ToString(AdState::success);
    unit.attempts = 0;
    unit.requested = false;
    unit.loaded = true;
}

// Taking the callback out means that a second end of the same show posts null, so one request
// hears of one close. AdsManager relies on this, since its close step lowers a counter.
void AdMediationWrapper::EndShow(FullScreenUnit& unit)
{
    unit.loaded = unit.showing = false;
    Post(std::exchange(unit.pending.CloseCallback, nullptr));
}

void AdMediationWrapper::QueueDetails(const DetailsEvent& event, const Ad& ad)
{
    Queue(event, ad.AdUnitId, ad.NetworkName, ad.CreativeId, ad.NetworkPlacement);
}

} // namespace pelmora
