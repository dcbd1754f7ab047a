#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdMediationKeys.h"
#include "services/ads/AdPlacements.h"
#include "services/ads/InterstitialPacing.h"

namespace pelmora
{

/// Whether an ad can show, and if not, why. A value's name is its state text.
enum class AdState
{
    unknown,
    success,
    no_fill,
    expired,
    waiting_start_delay,
    waiting_interval,
    no_internet,
    delay
};

std::string ToString(AdState state);

/// The game's layer over the ad mediation; only `AdsManager` talks to it. It keeps one ad of each kind loaded, retries
/// failed loads with a growing pause, and paces interstitials. Its events, and the actions of a show that has begun,
/// run from the main-thread queue in the order in which things happened.
class AdMediationWrapper : public Component
{
public:
    using AdType = pelmora::AdType;
    using RecordEvent = Event<const platform::LoadedAdRecord&>;
    /// With a state text or the name of an error code.
    using StateEvent = Event<const std::string&>;
    /// With unit id, network name, creative id and network placement.
    using DetailsEvent = Event<const std::string&, const std::string&, const std::string&, const std::string&>;

    /// What waits for the end of one show. Each is cleared when it is run.
    struct CallbacksData
    {
        Callback RewardedCallback;
        Callback CloseCallback;
    };

    /// Silent unless the keys ask for verbose logging.
    struct Logger
    {
        void Log(std::string_view message) const;
        void LogWarning(std::string_view message) const;
        void LogError(std::string_view message) const;

        bool verbose = false;
    };

    /// Both with the seconds since ads were last requested.
    Event<float> FirstBannerLoaded, FirstBannerShown;
    RecordEvent BannerLoaded, BannerImpressionTracked;
    StateEvent BannerFailed, BannerCallback;
    DetailsEvent BannerShown, BannerClicked;

    /// With the unit id.
    Event<const std::string&, const platform::LoadedAdRecord&> InterstitialLoaded;
    RecordEvent InterstitialImpressionTracked;
    StateEvent InterstitialRequestCallback, InterstitialFailed, InterstitialShowCallback;
    DetailsEvent InterstitialShown, InterstitialClosed, InterstitialClicked;

    RecordEvent RewardedVideoLoaded, RewardedImpressionTracked;
    StateEvent RewardedVideoFailed;
    DetailsEvent RewardedVideoShown, RewardedVideoClosed, RewardedVideoClicked;

    /// Null until the static `Init`.
    static AdMediationWrapper* Instance();
    /// Creates the wrapper and returns the packaged keys; nothing if they are missing or there is a wrapper already.
    static std::optional<AdMediationKeys> Init();
    static bool IsConnected();

    /// Starts the mediation. No ad is loaded until consent is granted.
    void Init(AdMediationKeys keys);
    const AdMediationKeys& Keys() const { return _keys; }
    bool IsInitialized() const { return _initialized; }

    /// Waits for the mediation to start, however long that takes.
    void GrantConsent(Callback onGranted);
    void RevokeConsent();
    void ChangeAdsPermissions(bool banners, bool interstitials, bool rewardedVideos);
    /// Starts the retry pauses from the shortest again.
    void ResetSession();

    void ShowBanner();
    void HideBanner();
    bool IsBannerHidden() const { return _bannerHidden; }

    float InterstitialInterval() const { return _pacing.interval; }
    void SetInterstitialInterval(float seconds) { _pacing.interval = std::max(seconds, 0.0f); }
    float StartInterstitialDelay() const { return _pacing.startDelay; }
    void SetStartInterstitialDelay(float seconds) { _pacing.startDelay = std::max(seconds, 0.0f); }
    void SetCustomInterstitialsIntervalForPlacement(const std::string& placement, float seconds,
                                                    InterstitialPacing::TimeSource sessionStart = {});
    void ChangeLastInterstitialTime(const std::string& placement) { _pacing.Stamp(placement); }

    bool HasInterstitial() const;
    /// Starts a load if none is loaded, as `CanShowReward` does.
    bool CanShowInterstitial(const std::string& placement);
    void RequestInterstitial();
    /// `onClose` runs exactly once; at once if nothing can be shown.
    void ShowInterstitial(const std::string& placement, Callback onClose);

    bool HasRewarded() const;
    bool CanShowReward();
    void RequestReward();
    /// The same goes for `onClose` here. The reward may come before it or after it.
    void ShowRewarded(Callback onReward, Callback onClose, const std::string& placement);
    const std::string& RewardedState() const { return _rewarded.state; }

protected:
    void OnEnable() override;
    void OnDisable() override { _listening.reset(); }

private:
    using Ad = platform::LoadedAdRecord;
    using Request = void (AdMediationWrapper::*)();

    struct Unit
    {
        bool enabled = true;
        bool requested = false;
        bool loaded = false;
    };

    struct FullScreenUnit : Unit
    {
        std::string state = ToString(AdState::unknown);
        /// From the request to show until the ad has hidden or failed.
        bool showing = false;
        CallbacksData pending;
        size_t attempts = 0;
        RoutineHandle retry;
    };

    Routine WaitAndGrantConsent(Callback onGranted);
    void UpdateAdsState();
    void RequestAds();
    void TrackFirstBanner();

    bool PacingAllows(const std::string& placement) const;
    AdState InterstitialReadiness();
    AdState RewardedReadiness();
    bool IsShowing() const { return _interstitial.showing || _rewarded.showing; }
    /// Marks the unit requested if it can and should be loaded now.
    bool BeginLoad(FullScreenUnit& unit, Request request, const std::string& name);
    void RetryLater(FullScreenUnit& unit, Request request);
    Routine Retry(FullScreenUnit& unit, Request request, double seconds);

    // What the mediation reports.
    void ListenToBanner(platform::AdMediation::AdEvents& events);
    void ListenToInterstitial(platform::AdMediation::AdEvents& events);
    void ListenToRewarded(platform::AdMediation::AdEvents& events);
    void OnBannerLoaded(const Ad& ad);
    void OnBannerFailed(const platform::AdError& error);
    void OnInterstitialFailed(const platform::AdError& error);
    void OnInterstitialHidden(const Ad& ad);
    void OnRewardedLoadFailed(const platform::AdError& error);
    void OnRewardedDisplayFailed(const platform::AdError& error);
    void OnRewardedHidden(const Ad& ad);
    static void MarkLoaded(FullScreenUnit& unit);
    /// The unit has no ad any more; whoever waits for its close is told.
    void EndShow(FullScreenUnit& unit);

    /// Runs `action` from the main-thread queue.
    void Post(Callback action);
    void Queue(const auto& event, auto... arguments)
    {
        Post([&event, arguments...] { event.Raise(arguments...); });
    }
    void QueueDetails(const DetailsEvent& event, const Ad& ad);

    AdMediationKeys _keys;
    Logger _log;
    /// Owns the subscriptions to the mediation.
    std::optional<Object> _listening;
    bool _initialized = false;
    bool _consentPassed = false;
    bool _dataProcessingSent = false;

    Unit _banner;
    bool _bannerHidden = false;
    bool _bannerWaitsForShow = false;
    bool _firstBannerTracked = false;
    bool _firstBannerShown = false;

    FullScreenUnit _interstitial;
    FullScreenUnit _rewarded;
    InterstitialPacing _pacing;
    std::string _interstitialPlacement;
};

} // namespace pelmora
