/*
 * Stands in for the ad mediation in service tests: it counts or records load and show requests and
 * answers queries from plain fields that a test sets. No request leads to an outcome by itself.
 * Start raises the event for initialization, and a test raises others on the object that Provide
 * returns.
 */
#pragma once

#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"

namespace pelmora::test
{

/// A mediation that only notes what it is asked; the test raises its events.
class ScriptedMediation : public platform::AdMediation
{
public:
    static ScriptedMediation& Provide()
    {
        // The local pointer ends with this call, so the returned reference is good only while the
        // provided mediation is kept.
        const auto mediation = std::make_shared<ScriptedMediation>();
        platform::Provide<platform::AdMediation>(mediation);
        return *mediation;
    }

    void Start()
    {
        // Set before the event, so a subscriber that asks IsInitialized already gets true.
        initialized = true;
        OnInitialized.Raise();
    }

    void Initialize(const Settings&) override {}
    bool IsInitialized() const override { return initialized; }
    std::string Version() const override { return "test"; }
    ConsentDialogState ConsentDialog() const override { return dialog; }
    void SetHasUserConsent(bool value) override { hasConsent = value; }
    void SetDataProcessingOptions(const std::vector<std::string>&) override {}

    void CreateBanner(const std::string&) override { ++banners; }
    // Two creates and one destroy leave 0, not 1.
    void DestroyBanner() override { banners = 0; }
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}

    void LoadInterstitial(const std::string&) override { interstitialLoads.push_back(Time::Now()); }
    void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
    void LoadRewarded(const std::string&) override { ++rewardedLoads; }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(const std::string& placement) override { shown.push_back(placement); }

    bool initialized = false;
    bool hasConsent = false;
    bool rewardedReady = false;
    ConsentDialogState dialog = ConsentDialogState::Applies;
    int banners = 0;
    int rewardedLoads = 0;
    /// When each was asked for.
    std::vector<double> interstitialLoads;
    // Placements of interstitials and rewarded ads share this list, in the order of the calls.
    std::vector<std::string> shown;
};

} // namespace pelmora::test
