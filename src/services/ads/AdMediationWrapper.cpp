/*
 * Drives the ad mediation from the creation of a persistent singleton to the shows. The static
 * Init makes the wrapper and reads the keys, the member Init hands them to the mediation, and
 * GrantConsent waits for it to start before asking for ads. Loads of full-screen ads pass through
 * BeginLoad, which plans a retry when there is no network. Shows pass through the readiness tests,
 * which may start a load themselves. While either full-screen unit is showing, neither can begin
 * another show.
 */
#include "services/ads/AdMediationWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/Reachability.h"

#include <array>
#include <cmath>

namespace pelmora
{

namespace
{

constexpr std::array<double, 3> BackOffSeconds{5, 15, 45};
constexpr double ConsentPollSeconds = 1;
constexpr char BannerPlacement[] = "main";
constexpr char LogTag[] = "[Ads]";

Ref<AdMediationWrapper> instance;

platform::AdMediation& Mediation()
{
    return platform::Use<platform::AdMediation>();
}

const char* TextOf(bool value)
{
    return value ? "True" : "False";
}

} // namespace

std::string ToString(AdState state)
{
    // The names stand in the order of the enumerators, so a new state needs its name at the same
    // place: no_internet has the value 6 and picks the seventh entry. A value past the end makes
    // at() throw.
    static constexpr std::array Names{"unknown",          "success",     "no_fill", "expired", "waiting_start_delay",
                                      "waiting_interval", "no_internet", "delay"};
    return Names.at(static_cast<size_t>(state));
}

// Within Logger the name Log means this method, so the engine's log has to be written with its
// namespace.
void AdMediationWrapper::Logger::Log(std::string_view message) const
{
    if (verbose)
        pelmora::Log::Info("{} {}", LogTag, message);
}

void AdMediationWrapper::Logger::LogWarning(std::string_view message) const
{
    if (verbose)
        pelmora::Log::Warning("{}  {}", LogTag, message);
}

void AdMediationWrapper::Logger::LogError(std::string_view message) const
{
    if (verbose)
        pelmora::Log::Error("{}  {}", LogTag, message);
}

AdMediationWrapper* AdMediationWrapper::Instance()
{
    return instance.Get();
}

std::optional<AdMediationKeys> AdMediationWrapper::Init()
{
    // A second call returns nothing, just as missing keys do, so the result alone does not tell
    // the two apart.
    if (instance)
        return std::nullopt;
    // Created before the keys are read, so Instance() is set even when they are missing. The
    // persistent scene keeps it apart from the level scenes.
    instance = Stage::Current().PersistentScene().Root().AddChild<AdMediationWrapper>("AdMediationWrapper");
    std::optional<AdMediationKeys> keys = AdMediationKeys::Load();
    // Written straight to the engine's log, because the wrapper's own logger is silent until the
    // keys have set its verbose flag.
    if (!keys)
        Log::Error("{} the keys were not found; there will be no ads", LogTag);
    return keys;
}

bool AdMediationWrapper::IsConnected()
{
    return platform::Use<platform::Reachability>().Current() != platform::Reachability::Status::NotReachable;
}

void AdMediationWrapper::Init(AdMediationKeys keys)
{
    // The argument is moved from here, so everything below reads _keys.
    _keys = std::move(keys);
    _log.verbose = _keys.EnableVerboseLogging;
    Mediation().Initialize({.sdkKey = _keys.SdkKey,
                            .userId = platform::Use<platform::Device>().UniqueId(),
                            .testDevices = _keys.TestDevices,
                            .verboseLogging = _keys.EnableVerboseLogging,
                            .isAgeRestricted = false,
                            .doNotSell = false});
}

void AdMediationWrapper::GrantConsent(Callback onGranted)
{
    _log.Log("GrantConsent");
    StartRoutine(WaitAndGrantConsent(std::move(onGranted)));
}

Routine AdMediationWrapper::WaitAndGrantConsent(Callback onGranted)
{
    // Polls once a second with no time limit; if the mediation does not start, onGranted does not
    // run.
    while (!_initialized)
        co_await Seconds(ConsentPollSeconds);
    _log.Log("GrantConsent.final");
    Mediation().SetHasUserConsent(true);
    // Must be set before UpdateAdsState, since RequestAds and BeginLoad turn back without it. The
    // callback runs last, after the first requests were made.
    _consentPassed = true;
    UpdateAdsState();
    Call(onGranted);
}

void AdMediationWrapper::RevokeConsent()
{
    _log.Log("RevokeConsent");
    Mediation().SetHasUserConsent(false);
    UpdateAdsState();
}

void AdMediationWrapper::ChangeAdsPermissions(bool banners, bool interstitials, bool rewardedVideos)
{
    // All three flags are set before the update, so that it acts on the complete set of
    // permissions.
    _banner.enabled = banners;
    _interstitial.enabled = interstitials;
    _rewarded.enabled = rewardedVideos;
    UpdateAdsState();
}

void AdMediationWrapper::ResetSession()
{
    _log.Log("ResetSession");
    // A retry already waiting keeps its pause; the next one planned takes 5 s.
    _interstitial.attempts = _rewarded.attempts = 0;
}

void AdMediationWrapper::UpdateAdsState()
{
    RequestAds();
    if (_initialized && _banner.enabled)
        return;
    // Reached when banners are off or the mediation has not started. Clearing the requested flag
    // lets a later RequestAds create the banner anew.
    Mediation().DestroyBanner();
    _banner.requested = false;
}

void AdMediationWrapper::RequestAds()
{
    if (!_consentPassed)
        return;
    // Sent once, ahead of the first load.
    if (!std::exchange(_dataProcessingSent, true))
        Mediation().SetDataProcessingOptions({});
    _log.Log(fmt::format("RequestAds enableInters: {}; enableVideos: {}; enableBanners: {}",
                         TextOf(_interstitial.enabled), TextOf(_rewarded.enabled), TextOf(_banner.enabled)));
    // TrackFirstBanner measures from this moment, and each new round of requests moves it.
    _pacing.lastRequestTime = DateTime::UtcNow();

    if (_interstitial.enabled)
        RequestInterstitial();
    if (_rewarded.enabled)
        RequestReward();
    if (!_banner.enabled)
        return;
    // A hidden banner is not created now; the request is noted and ShowBanner makes it.
    if (_bannerHidden)
        _bannerWaitsForShow = true;
    else if (!std::exchange(_banner.requested, true))
    {
        _log.Log("RequestBanner");
        Mediation().CreateBanner(_keys.BannerKey());
    }
}

void AdMediationWrapper::ShowBanner()
{
    _log.Log("ShowBanner");
    _bannerHidden = false;
    // Repeats the whole round, but full-screen ads already requested or loaded are turned away by
    // BeginLoad, so no second load of them begins.
    if (std::exchange(_bannerWaitsForShow, false))
        RequestAds();
    if (!_firstBannerTracked || _banner.loaded)
        TrackFirstBanner();
    Mediation().ShowBanner(BannerPlacement);
}

void AdMediationWrapper::HideBanner()
{
    _log.Log("HideBanner");
    _bannerHidden = true;
    Mediation().HideBanner();
}

void AdMediationWrapper::TrackFirstBanner()
{
    // Rounds to tenths of a second: 2.34 s becomes 23.4, then 23, then 2.3.
    const double tenths = (DateTime::UtcNow() - _pacing.lastRequestTime).TotalSeconds() * 10;
    const auto seconds = static_cast<float>(std::nearbyint(tenths) / 10);
    if (!std::exchange(_firstBannerTracked, true))
        Queue(FirstBannerLoaded, seconds);
    // Each of the two events is queued at most once. This one waits for a call made while the
    // banner is not hidden.
    if (!_bannerHidden && !std::exchange(_firstBannerShown, true))
        Queue(FirstBannerShown, seconds);
}

void AdMediationWrapper::SetCustomInterstitialsIntervalForPlacement(const std::string& placement, float seconds,
                                                                    InterstitialPacing::TimeSource sessionStart)
{
    _pacing.SetOwnInterval(placement, seconds, std::move(sessionStart));
}

bool AdMediationWrapper::HasInterstitial() const
{
    return _initialized && _interstitial.enabled && _interstitial.loaded;
}

bool AdMediationWrapper::CanShowInterstitial(const std::string& placement)
{
    // Pacing is asked first, so a refusal there does not start a load.
    return PacingAllows(placement) && InterstitialReadiness() == AdState::success;
}

bool AdMediationWrapper::PacingAllows(const std::string& placement) const
{
    const std::optional<std::string> refusal = _pacing.Refusal(placement);
    if (refusal)
        _log.LogWarning(*refusal);
    return !refusal;
}

// The order decides which reason is given: a disabled unit, then a running show, then a missing
// ad, and the network just for an ad that is loaded. With nothing loaded or requested it starts a
// load, yet still answers no_fill this time.
AdState AdMediationWrapper::InterstitialReadiness()
{
    if (!_interstitial.enabled)
        return AdState::unknown;
    if (IsShowing())
        return AdState::delay;
    if (_interstitial.loaded)
        return IsConnected() ? AdState::success : AdState::no_internet;
    if (!_interstitial.requested)
        RequestInterstitial();
    _log.LogWarning("No interstitials");
    return AdState::no_fill;
}

void AdMediationWrapper::RequestInterstitial()
{
    _log.Log(fmt::format("RequestInterstitial IsConnected: {}", TextOf(IsConnected())));
    if (!BeginLoad(_interstitial, &AdMediationWrapper::RequestInterstitial, "Interstitial " + _keys.InterstitialKey()))
        return;
    // Queue copies its arguments, so listeners get the state as it was at this moment, even if it
    // changes before the queue runs.
    Queue(InterstitialRequestCallback, _interstitial.state);
    Mediation().LoadInterstitial(_keys.InterstitialKey());
}

void AdMediationWrapper::ShowInterstitial(const std::string& placement, Callback onClose)
{
    _log.Log("ShowInterstitial");
    // A pacing refusal ends here and queues no InterstitialShowCallback.
    if (!PacingAllows(placement))
        return Call(onClose);

    const AdState readiness = InterstitialReadiness();
    // For success and no_fill the event carries the unit's own last state text; for the other
    // results it carries the reason, such as "no_internet" or "delay".
    const bool saysMore = readiness != AdState::success && readiness != AdState::no_fill;
    Queue(InterstitialShowCallback, saysMore ? ToString(readiness) : _interstitial.state);
    if (readiness != AdState::success)
        return Call(onClose);

    // The placement, the flag and the callback are in place before the mediation is called, so a
    // report that comes during the call finds them.
    _interstitialPlacement = placement;
    _interstitial.showing = true;
    _interstitial.pending = {.CloseCallback = std::move(onClose)};
    Mediation().ShowInterstitial(placement);
}

bool AdMediationWrapper::HasRewarded() const
{
    // Asks the mediation itself whether an ad is ready, where HasInterstitial goes by the unit's
    // loaded flag.
    return _initialized && _rewarded.enabled && Mediation().IsRewardedReady();
}

bool AdMediationWrapper::CanShowReward()
{
    return RewardedReadiness() == AdState::success;
}

AdState AdMediationWrapper::RewardedReadiness()
{
    if (!_rewarded.enabled)
        return AdState::unknown;
    if (IsShowing())
        return AdState::delay;
    if (!HasRewarded())
    {
        if (!_rewarded.requested)
            RequestReward();
        _log.LogWarning("No rewards");
        return AdState::no_fill;
    }
    // Checked after the ad, so being offline is reported only when a video is ready to show.
    if (IsConnected())
        return AdState::success;
    _log.LogWarning("No internet connection");
    return AdState::no_internet;
}

void AdMediationWrapper::RequestReward()
{
    _log.Log(fmt::format("RequestRewardedVideo IsConnected: {}", TextOf(IsConnected())));
    if (BeginLoad(_rewarded, &AdMediationWrapper::RequestReward, "Rewarded video " + _keys.RewardedKey()))
        Mediation().LoadRewarded(_keys.RewardedKey());
}

void AdMediationWrapper::ShowRewarded(Callback onReward, Callback onClose, const std::string& placement)
{
    _log.Log("ShowRewardedVideo");
    // When nothing can be shown, onClose runs at once and onReward is dropped without running.
    if (!CanShowReward())
        return Call(onClose);
    _rewarded.showing = true;
    _rewarded.pending = {.RewardedCallback = std::move(onReward), .CloseCallback = std::move(onClose)};
    Mediation().ShowRewarded(placement);
}

// Returns true just when the caller should start the load now. The tests run from consent to
// network to the unit's flags, and a false result changes none of those flags.
bool AdMediationWrapper::BeginLoad(FullScreenUnit& unit, Request request, const std::string& name)
{
    if (!_consentPassed)
        return false;
    if (!IsConnected())
    {
        // Every readiness test comes through here, and one waiting retry serves them all.
        if (!unit.retry.IsRunning())
            RetryLater(unit, request);
        return false;
    }
    if (unit.requested || unit.loaded)
    {
        _log.LogWarning(name + " has already requested.");
        return false;
    }
    unit.requested = true;
    return true;
}

void AdMediationWrapper::RetryLater(FullScreenUnit& unit, Request request)
{
    // Pauses run 5, 15, 45 and then 45 s again: the index is capped at 2 while attempts keeps
    // counting.
    const double seconds = BackOffSeconds[std::min(unit.attempts++, BackOffSeconds.size() - 1)];
    unit.retry.Stop();
    unit.retry = StartRoutine(Retry(unit, request, seconds));
}

// Holds the unit by reference across the wait, so it must be a member of this wrapper and not a
// local.
Routine AdMediationWrapper::Retry(FullScreenUnit& unit, Request request, double seconds)
{
    co_await Seconds(seconds);
    // Cleared before the request, or BeginLoad could take this routine for a waiting retry and,
    // still offline, plan no further one.
    unit.retry = {};
    (this->*request)();
}

// Queue passes actions that refer to this wrapper's event members, so each action is tied to the
// wrapper through Guard before it is posted.
void AdMediationWrapper::Post(Callback action)
{
    MainThread::Post(Guard(this, std::move(action)));
}

} // namespace pelmora
