#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/LoadedAdRecord.h"

namespace pelmora::platform
{

/// Why an ad could not be loaded or shown.
struct AdError
{
    static constexpr char NoNetwork[] = "NoNetwork";

    /// The name of the error code.
    std::string code;
    std::string message;
};

/// The service that fetches and shows ads. It answers through its events, on the main thread.
/// The desktop serves house ads through an `AdPresenter`, and notes what it does in Outbox/ads.jsonl.
class AdMediation : public virtual Object
{
public:
    /// Whether this player has to be asked for consent.
    enum class ConsentDialogState
    {
        Unknown,
        Applies,
        DoesNotApply
    };

    struct Settings
    {
        std::string sdkKey;
        std::string userId;
        std::vector<std::string> testDevices;
        bool verboseLogging = false;
        bool isAgeRestricted = false;
        bool doNotSell = false;
    };

    /// What can happen to the ads of one kind. A banner is never displayed or hidden by the player.
    struct AdEvents
    {
        Event<const LoadedAdRecord&> Loaded;
        Event<const AdError&> LoadFailed;
        Event<const LoadedAdRecord&> Displayed;
        Event<const AdError&> DisplayFailed;
        Event<const LoadedAdRecord&> Clicked;
        Event<const LoadedAdRecord&> Hidden;
        Event<const LoadedAdRecord&> RevenuePaid;
    };

    static std::shared_ptr<AdMediation> CreateDesktop();

    Event<> OnInitialized;
    AdEvents Banner;
    AdEvents Interstitial;
    AdEvents Rewarded;
    /// Before or after the rewarded video has hidden.
    Event<> OnRewardReceived;

    void SetPresenter(AdPresenter& presenter) { _presenter = presenter; }

    virtual void Initialize(const Settings& settings) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;

    /// Known once it is initialised.
    virtual ConsentDialogState ConsentDialog() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;

    /// At the bottom centre of the screen. It loads by itself.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

protected:
    Ref<AdPresenter> _presenter;
};

} // namespace pelmora::platform
