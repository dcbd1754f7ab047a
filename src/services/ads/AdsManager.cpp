/*
 * Stands between the game's screens and the mediation wrapper, with the switches in one static
 * state and the analytics and listeners in the instance. Initialize starts the wrapper a frame
 * later; InitializeAfterGdpr then applies the remote settings, and the consent callback leads to
 * AdsChanged, which turns the formats on. Show requests pass the checks here, are counted as open
 * and go on to the wrapper, whose events come back through ListenTo to feed analytics and the
 * record of last loaded ads.
 */
#include "services/ads/AdsManager.h"

#include "app/MainManager.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdMediationWrapper.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/DisplayMetrics.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/screen/Screen.h"
#include "ui/screen/ScreenHelper.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

using platform::LoadedAdRecord;

namespace
{

// In density-independent pixels.
constexpr float PhoneBannerHeight = 60;
constexpr float TabletBannerHeight = 90;
/// In canvas units.
constexpr float BannerGap = 3;

constexpr double RewardedWaitSeconds = 7;
constexpr double RewardedWaitSecondsAfterTimeOut = 15;
constexpr double RewardedPollSeconds = 0.2;

struct State
{
    Ref<AdsManager> instance;
    bool inited = false;
    bool bannerEnabled = false;
    bool interstitialEnabled = false;
    bool bannerWanted = true;
    /// Counted, because a refused request closes while an earlier one is still showing.
    int openRequests = 0;
} state;

const StaticReset reset([] {
    state = {};
    AdsManager::BannerEnableChange.Clear();
});

/// Null until ads have started.
AdMediationWrapper* Wrapper()
{
    return state.inited ? AdMediationWrapper::Instance() : nullptr;
}

// After the start this follows whether banners are enabled, not whether the current screen wants
// one, so the layout does not jump when a screen hides the banner.
bool KeepsBannerRoom()
{
    return !state.inited || state.bannerEnabled;
}

/// Counts a request as open until the returned step runs.
Callback OpenRequest(Callback onClose)
{
    ++state.openRequests;
    return [onClose = std::move(onClose)] {
        // Lowered before the callback runs, so code in `onClose` already sees this request as
        // closed. The step must run once per request, or the count drifts.
        --state.openRequests;
        Call(onClose);
    };
}

void ShowNoInternet(const Callback& onClose)
{
    // Both callbacks of the window are the close callback, so this path never grants a reward.
    MainManager::WindowsManager()->OpenWindow<NotConnectionWindow>()->Initialize(onClose, onClose);
}

} // namespace

Event<bool> AdsManager::BannerEnableChange;

AdsManager* AdsManager::Instance()
{
    return state.instance.Get();
}

bool AdsManager::IsInited()
{
    return state.inited;
}

bool AdsManager::IsBannerEnabled()
{
    return state.inited && state.bannerEnabled;
}

bool AdsManager::IsInterEnabled()
{
    return state.inited && state.interstitialEnabled;
}

bool AdsManager::IsRewardEnabled()
{
    return state.inited;
}

bool AdsManager::HideApplicationByAds()
{
    return state.openRequests > 0;
}

float AdsManager::BannerHeight()
{
    if (!KeepsBannerRoom())
        return 0;
    return DisplayMetrics::Density * (ScreenHelper::IsTablet() ? TabletBannerHeight : PhoneBannerHeight);
}

float AdsManager::BannerHeight(float canvasHeight)
{
    if (!KeepsBannerRoom() || Screen::ScreenHeight() <= 0)
        return 0;
    // Scales pixels to canvas units. A 120-pixel banner on a screen 2000 pixels high takes 60
    // units of a canvas 1000 high, and the gap makes it 63. The check above also prevents a
    // division by zero.
    return BannerHeight() * canvasHeight / Screen::ScreenHeight() + BannerGap;
}

void AdsManager::SetBannerActive(bool wanted)
{
    if (std::exchange(state.bannerWanted, wanted) != wanted)
        UpdateBanner();
}

bool AdsManager::IsBannerActive()
{
    return state.bannerWanted;
}

void AdsManager::UpdateBanner()
{
    if (state.bannerWanted && IsBannerEnabled())
        ShowBanner();
    else
        HideBanner();
}

void AdsManager::ShowBanner()
{
    if (Wrapper())
        Wrapper()->ShowBanner();
}

void AdsManager::HideBanner()
{
    if (Wrapper())
        Wrapper()->HideBanner();
}

void AdsManager::Initialize()
{
    // The first manager to get here stays the shared instance.
    if (!state.instance)
        state.instance = *this;
    MainManager::RoutineHost().StartRoutine(StartWrapper());
}

Routine AdsManager::StartWrapper()
{
    co_await NextFrame();
    const std::optional<AdMediationKeys> keys = AdMediationWrapper::Init();
    state.bannerWanted = true;
    // Wrapper() returns null until this is set, so it must precede the next line. Listening in
    // turn comes before the wrapper's Init with keys, so that no event raised by it is missed.
    // Without keys that Init is skipped, though ads count as started.
    state.inited = true;
    ListenTo(*Wrapper());
    if (keys)
        Wrapper()->Init(*keys);
}

void AdsManager::ListenTo(AdMediationWrapper& wrapper)
{
    const Object* listener = &_listening.emplace();
    const auto remember = [this](AdType type) {
        return [this, type](const LoadedAdRecord& ad) { _lastLoaded[type] = ad; };
    };
    const auto report = [this](AdType type) {
        return [this, type](const LoadedAdRecord& ad) { _analytics->SendAdImpression(type, ad); };
    };
    wrapper.BannerLoaded.Subscribe(listener, remember(AdType::Banner));
    wrapper.RewardedVideoLoaded.Subscribe(listener, remember(AdType::Rewarded));
    // This event passes the ad unit id first, so `remember` does not fit its signature.
    wrapper.InterstitialLoaded.Subscribe(
        listener, [this](const std::string&, const LoadedAdRecord& ad) { _lastLoaded[AdType::Interstitial] = ad; });

    wrapper.BannerImpressionTracked.Subscribe(listener, report(AdType::Banner));
    wrapper.InterstitialImpressionTracked.Subscribe(listener, report(AdType::Interstitial));
    wrapper.RewardedImpressionTracked.Subscribe(listener, report(AdType::Rewarded));
    wrapper.InterstitialRequestCallback.Subscribe(
        listener, [this] { MainManager::RoutineHost().StartRoutine(ReportInterstitialRequest()); });
}

Routine AdsManager::ReportInterstitialRequest()
{
    // A request made before the analytics session has started is reported late rather than lost.
    co_await Until([this] { return _analytics->SessionStarted(); });
    _analytics->SendInterstitialRequest();
}

void AdsManager::InitializeAfterGdpr()
{
    RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &AdsManager::RemoteConfigUpdated);
    // Applies the settings already at hand; the subscription covers later changes.
    RemoteConfigUpdated();
}

void AdsManager::Dispose()
{
    _listening.reset();
}

void AdsManager::RemoteConfigUpdated()
{
    using Remote = RemoteConfigManager;
    _interstitialStartCount = Remote::GetInt(RemoteKey::ad_inter_start);
    // Before the start only the level threshold is stored; the intervals and the consent wait for
    // the next config event.
    if (!Wrapper())
        return;
    Wrapper()->SetInterstitialInterval(static_cast<float>(Remote::GetInt(RemoteKey::ad_inter_delay)));
    Wrapper()->SetCustomInterstitialsIntervalForPlacement(
        ToString(InterstitialPlacement::game_screen),
        static_cast<float>(Remote::GetInt(RemoteKey::ads_inter_delay_game_screen)));
    Wrapper()->GrantConsent(Guard(this, [this] { AdsChanged(true); }));
}

void AdsManager::AdsChanged(bool enabled)
{
    state.interstitialEnabled = enabled && RemoteConfigManager::GetBool(RemoteKey::ads_on_inter);
    const bool bannerEnabled = enabled && RemoteConfigManager::GetBool(RemoteKey::ads_on_banners);
    if (bannerEnabled != IsBannerEnabled())
    {
        // Stored before the event is raised, so listeners that ask for BannerHeight get the new
        // value.
        state.bannerEnabled = bannerEnabled;
        BannerEnableChange.Raise(bannerEnabled);
        UpdateBanner();
    }
    // Only the first two permissions follow `enabled` and the remote switches.
    if (Wrapper())
        Wrapper()->ChangeAdsPermissions(state.bannerEnabled, state.interstitialEnabled, true);
}

void AdsManager::ResetSession()
{
    if (Wrapper())
        Wrapper()->ResetSession();
}

void AdsManager::ShowInterIfAvailable(InterstitialPlacement placement, Callback onClose)
{
    // A refused request closes at once and is neither counted as open nor reported to analytics.
    if (!MayShowInterstitial(placement))
        return Call(onClose);
    _analytics->InterstitialPlacement = placement;
    _analytics->SendAdPotential(AdType::Interstitial, GetAdInfo(AdType::Interstitial));
    Wrapper()->ShowInterstitial(ToString(placement), OpenRequest(std::move(onClose)));
}

bool AdsManager::MayShowInterstitial(InterstitialPlacement placement)
{
    const auto progress = MainManager::ProgressManager();
    // Without progress the player counts as having finished no level. With a start count of 5,
    // four finished levels refuse the ad and five let it through.
    const int finished = progress ? progress->TotalFinishedLevels() : 0;
    // A name anywhere in the text counts, so "winscreen_show_daily" also switches off "winscreen_show".
    return finished >= _interstitialStartCount && CanShowInterstitial(placement) &&
           !Text::Contains(RemoteConfigManager::GetString(RemoteKey::ad_inter_placements_off), ToString(placement));
}

bool AdsManager::CanShowInterstitial(InterstitialPlacement placement)
{
    return Wrapper() && Wrapper()->CanShowInterstitial(ToString(placement));
}

void AdsManager::ChangeLastInterstitialTime(InterstitialPlacement placement)
{
    if (Wrapper())
        Wrapper()->ChangeLastInterstitialTime(ToString(placement));
}

bool AdsManager::HasRewarded() const
{
    return Wrapper() && Wrapper()->HasRewarded();
}

void AdsManager::ShowRewardedVideo(RewardedPlacement placement, Callback onReward, Callback onClose)
{
    if (!NetworkConnection::IsConnected())
        return ShowNoInternet(onClose);
    if (!Wrapper())
        return Call(onClose);

    // Decides only whether the chance is reported. The request goes to the wrapper either way, and
    // the close callback ends it if nothing can show.
    if (Wrapper()->CanShowReward())
    {
        _analytics->RewardedPlacement = placement;
        _analytics->SendAdPotential(AdType::Rewarded, GetAdInfo(AdType::Rewarded));
    }
    Wrapper()->ShowRewarded(std::move(onReward), OpenRequest(std::move(onClose)), ToString(placement));
}

void AdsManager::ShowRewardedIfExistsOrWaitIt(RewardedPlacement placement, Callback onShow, Callback onReward,
                                              Callback onClose)
{
    // Checked before the wait, so being offline from the outset does not earn the reward granted
    // on a timeout.
    if (!NetworkConnection::IsConnected())
        return ShowNoInternet(onClose);
    MainManager::RoutineHost().StartRoutine(
        WaitForRewarded(placement, std::move(onShow), std::move(onReward), std::move(onClose)));
}

// Takes the callbacks by value, so they live in the coroutine while it is suspended.
Routine AdsManager::WaitForRewarded(RewardedPlacement placement, Callback onShow, Callback onReward, Callback onClose)
{
    const double deadline =
        Time::Now() + (_rewardedWaitTimedOut ? RewardedWaitSecondsAfterTimeOut : RewardedWaitSeconds);
    while (!HasRewarded() && Time::Now() < deadline)
        co_await Seconds(RewardedPollSeconds);

    // Asked again because the loop also ends at the deadline, and a video that came during the
    // last pause should still be shown.
    if (HasRewarded())
    {
        Call(onShow);
        ShowRewardedVideo(placement, std::move(onReward), std::move(onClose));
        co_return;
    }
    // Later waits of this manager last up to 15 seconds instead of 7, as nothing here clears the
    // flag. The player gets the reward without a video, and `onShow` does not run.
    _rewardedWaitTimedOut = true;
    Call(onReward);
    Call(onClose);
}

const LoadedAdRecord* AdsManager::GetAdInfo(AdType type) const
{
    const auto found = _lastLoaded.find(type);
    // Points into the map: the next load of this type overwrites the record in place, so copy it
    // to keep it.
    return found != _lastLoaded.end() ? &found->second : nullptr;
}

} // namespace pelmora
