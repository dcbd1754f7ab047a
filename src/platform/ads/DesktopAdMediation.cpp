/*
 * Plays the part of an ad service, with one slot each for the banner, the interstitial and the
 * rewarded video. A load is posted to the main thread, checks consent and then the network, and
 * leaves an ad in its slot before it raises Loaded. A full-screen show takes the ad out of the
 * slot, so each show needs a load of its own. The banner keeps its ad, and UpdateBanner brings the
 * screen in line after a load, a show, a hide or a destroy. Nothing is drawn until SetPresenter
 * has been called.
 */
#include "engine/core/Threads.h"
#include "engine/io/Json.h"
#include "engine/tween/Animate.h"
#include "platform/Outbox.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"
#include "platform/services/Reachability.h"

#include <optional>

namespace pelmora::platform
{
namespace
{

/// A banner that could not load tries again by itself after this long, as a real one does.
constexpr float BannerRetrySeconds = 10;

bool IsOffline()
{
    return Use<Reachability>().Current() == Reachability::Status::NotReachable;
}

/// Always has a house ad to give, a frame after it is asked, but none without consent or, as if it came from a
/// network, while the device is offline.
class DesktopAdMediation : public AdMediation
{
public:
    void Initialize(const Settings&) override
    {
        Later([this] {
            // Set before the event is raised, so that a listener that asks IsInitialized hears
            // true.
            _initialized = true;
            OnInitialized.Raise();
        });
    }

    bool IsInitialized() const override { return _initialized; }
    std::string Version() const override { return "1.0"; }

    ConsentDialogState ConsentDialog() const override { return ConsentDialogState::Applies; }
    void SetHasUserConsent(bool hasConsent) override { _hasConsent = hasConsent; }
    void SetDataProcessingOptions(const std::vector<std::string>&) override {}

    void CreateBanner(const std::string& unitId) override { Load(_banner, unitId); }

    void DestroyBanner() override
    {
        // Calls off a load or a retry that is still waiting. The placement stays, so a banner
        // created later appears without another ShowBanner.
        _banner.loading.reset();
        _banner.ad.reset();
        UpdateBanner();
    }

    void ShowBanner(const std::string& placement) override
    {
        _bannerPlacement = placement;
        UpdateBanner();
    }

    void HideBanner() override
    {
        _bannerPlacement.reset();
        UpdateBanner();
    }

    void LoadInterstitial(const std::string& unitId) override { Load(_interstitial, unitId); }
    void ShowInterstitial(const std::string& placement) override { ShowFullScreen(_interstitial, placement); }

    void LoadRewarded(const std::string& unitId) override { Load(_rewarded, unitId); }
    bool IsRewardedReady() const override { return _rewarded.ad.has_value(); }
    void ShowRewarded(const std::string& placement) override { ShowFullScreen(_rewarded, placement); }

private:
    struct HouseAd
    {
        LoadedAdRecord record;
        int creative;
    };

    struct Slot
    {
        // One of the base class's event sets, which are built before the slots and outlive them.
        AdEvents& events;
        const char* format;
        double revenue;
        float clipSeconds = 0;
        /// Lives while a load is on its way.
        std::optional<Object> loading{};
        std::optional<HouseAd> ad{};
    };

    void Later(Callback action) { MainThread::Post(Guard(this, std::move(action))); }

    void Note(const char* action, const LoadedAdRecord& ad) const
    {
        _outbox.Append({{"action", action}, {"format", ad.AdFormat}, {"placement", ad.Placement}});
    }

    void Load(Slot& slot, const std::string& unitId)
    {
        // Replacing the loading object ends the guard of an earlier request, so only the latest
        // load of a slot finishes.
        MainThread::Post(Guard(&slot.loading.emplace(), [this, &slot, unitId] { FinishLoad(slot, unitId); }));
    }

    void FinishLoad(Slot& slot, const std::string& unitId)
    {
        // Consent comes before the network, so a banner refused here does not try again, and
        // giving consent later does not load one: a new load has to be asked for.
        if (!_hasConsent)
            return slot.events.LoadFailed.Raise({"NoConsent", "the player has not consented"});
        if (IsOffline())
        {
            // Hangs on the same loading object as the load itself, so that DestroyBanner or a new
            // load also ends the wait.
            if (&slot == &_banner)
                Animate::After(&*slot.loading, BannerRetrySeconds, [this, &slot, unitId] { FinishLoad(slot, unitId); });
            return slot.events.LoadFailed.Raise({AdError::NoNetwork, "the device is offline"});
        }

        // Counted only for loads that succeed, and across all three formats: a banner loaded first
        // is house_0, and an interstitial after it house_1.
        const int creative = _served++;
        const LoadedAdRecord record{.Revenue = slot.revenue,
                                    .NetworkName = "House",
                                    .NetworkPlacement = "sample",
                                    .AdUnitId = unitId,
                                    .CreativeId = "house_" + std::to_string(creative),
                                    .AdFormat = slot.format};
        slot.ad = HouseAd{record, creative};
        Note("load", record);
        slot.events.Loaded.Raise(record);
        if (&slot == &_banner)
        {
            // Has to come before the update, which would otherwise take the new ad for one already
            // paid.
            _bannerPaid = false;
            UpdateBanner();
        }
    }

    void UpdateBanner()
    {
        if (!_presenter)
            return;
        // Both an ad and a placement are needed, so CreateBanner and ShowBanner may come in either
        // order.
        if (!_banner.ad || !_bannerPlacement)
            return _presenter->HideBanner();

        _presenter->ShowBanner(_banner.ad->creative);
        // Marks the ad as paid and tells whether it already was. Hiding and showing the same ad
        // thus draws it again without a second note or payment, and its record keeps the placement
        // of the first show.
        if (std::exchange(_bannerPaid, true))
            return;
        _banner.ad->record.Placement = *_bannerPlacement;
        Note("show", _banner.ad->record);
        Banner.RevenuePaid.Raise(_banner.ad->record);
    }

    void ShowFullScreen(Slot& slot, const std::string& placement)
    {
        // Emptied before anything is shown, so IsRewardedReady turns false at once and a second
        // show without a load fails.
        std::optional<HouseAd> ad = std::exchange(slot.ad, std::nullopt);
        // Posted rather than raised here, so that the caller does not get the failure in the
        // middle of its own call.
        if (!ad || !_presenter)
            return Later([&slot] { slot.events.DisplayFailed.Raise({"NotReady", "there is no ad to show"}); });

        ad->record.Placement = placement;
        _presenter->ShowFullScreen(ad->creative, slot.clipSeconds,
                                   Guard(this, [this, &slot, record = ad->record](bool watched) {
                                       // The reward waits for the close, so that the game does not celebrate it behind
                                       // the ad.
                                       if (watched)
                                           OnRewardReceived.Raise();
                                       Note(watched ? "complete" : "close", record);
                                       slot.events.Hidden.Raise(record);
                                   }));
        Note("show", ad->record);
        slot.events.Displayed.Raise(ad->record);
        slot.events.RevenuePaid.Raise(ad->record);
    }

    Outbox _outbox{"ads"};
    Slot _banner{.events = Banner, .format = "BANNER", .revenue = 0.0004};
    Slot _interstitial{.events = Interstitial, .format = "INTER", .revenue = 0.006};
    Slot _rewarded{.events = Rewarded, .format = "REWARDED", .revenue = 0.012, .clipSeconds = 5};
    /// Empty while the banner is to stay hidden.
    std::optional<std::string> _bannerPlacement;
    int _served = 0;
    bool _bannerPaid = false;
    bool _initialized = false;
    bool _hasConsent = false;
};

} // namespace

std::shared_ptr<AdMediation> AdMediation::CreateDesktop()
{
    return std::make_shared<DesktopAdMediation>();
}

} // namespace pelmora::platform
