#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Container.h"
#include "platform/ads/LoadedAdRecord.h"
#include "services/ads/AdPlacements.h"

#include <map>

namespace pelmora
{

class AdMediationWrapper;
class AnalyticsController;

/// The one door through which the game shows ads; screens hold an `Inject<AdsManager>`. It decides whether an ad may
/// show, applies the remote settings, follows which screen wants the banner, and reports ads to analytics.
/// The close callback of every request runs exactly once, at once if nothing can be shown.
class AdsManager : public virtual Object
{
public:
    /// With the new value.
    static Event<bool> BannerEnableChange;

    /// Null until `Initialize`.
    static AdsManager* Instance();
    static bool IsInited();
    static bool IsBannerEnabled();
    static bool IsInterEnabled();
    static bool IsRewardEnabled();
    /// True while a full-screen ad is asked for or showing, so that a return from it is not taken for a new session.
    static bool HideApplicationByAds();

    /// In pixels. Until ads have started it is the full room, so that the first layout already keeps it free.
    static float BannerHeight();
    /// In the units of a canvas of that height.
    static float BannerHeight(float canvasHeight);
    /// Whether the screen on top wants the banner.
    static void SetBannerActive(bool wanted);
    static bool IsBannerActive();
    static void ShowBanner();
    static void HideBanner();

    void Initialize();
    /// Opens the flow of ads; nothing is requested before it.
    void InitializeAfterGdpr();
    void Dispose();
    void AdsChanged(bool enabled);
    void ResetSession();

    void ShowInterIfAvailable(InterstitialPlacement placement, Callback onClose = {});
    bool CanShowInterstitial(InterstitialPlacement placement);
    /// Starts the placement's pause between interstitials now.
    void ChangeLastInterstitialTime(InterstitialPlacement placement);

    bool HasRewarded() const;
    /// The reward may come before or after the close. Offline, the no-internet window shows instead.
    void ShowRewardedVideo(RewardedPlacement placement, Callback onReward, Callback onClose = {});
    /// Waits some seconds for a video, and grants the reward without one if none comes.
    void ShowRewardedIfExistsOrWaitIt(RewardedPlacement placement, Callback onShow, Callback onReward,
                                      Callback onClose);

    /// The last loaded ad of that kind, or null.
    const platform::LoadedAdRecord* GetAdInfo(AdType type) const;

private:
    static void UpdateBanner();

    Routine StartWrapper();
    void ListenTo(AdMediationWrapper& wrapper);
    void RemoteConfigUpdated();
    bool MayShowInterstitial(InterstitialPlacement placement);
    Routine WaitForRewarded(RewardedPlacement placement, Callback onShow, Callback onReward, Callback onClose);
    Routine ReportInterstitialRequest();

    Inject<AnalyticsController> _analytics;
    /// Owns the subscriptions to the wrapper.
    std::optional<Object> _listening;
    std::map<AdType, platform::LoadedAdRecord> _lastLoaded;
    int _interstitialStartCount = 0;
    bool _rewardedWaitTimedOut = false;
};

} // namespace pelmora
