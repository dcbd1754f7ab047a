#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "platform/ads/LoadedAdRecord.h"
#include "progress/ProgressTypes.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/AnalyticsExtensions.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/PurchaseParams.h"

namespace pelmora
{

class IAnalytics;
class MessageBus;
struct RuntimeLevelData;

/// The one way in to analytics. It counts sessions, holds events back until the first has begun (after consent), and
/// hands them to the back-ends. Every event has a method here, so that its name and parameters are in one place.
class AnalyticsController : public virtual Object
{
public:
    using PurchaseParams = pelmora::PurchaseParams;

    static constexpr char SESSION_ID_KEY[] = "session_id_key";
    static constexpr int PARAMETER_MAX_LENGTH = 95;
    static constexpr int LAUNCH_VERSION = 3;

    /// Raised once, when the back-ends have started.
    static inline Event<> OnInitialized;
    /// The app was opened by a tap on a notification.
    static inline bool StartSessionFromNotification = false;
    /// 1 on a device that had counted sessions before this was first stored.
    static inline int InstallVersion = LAUNCH_VERSION;

    Event<> OnNewSession;
    /// Of the ad that is about to be shown.
    pelmora::InterstitialPlacement InterstitialPlacement{};
    pelmora::RewardedPlacement RewardedPlacement{};

    AnalyticsController();
    ~AnalyticsController() override;

    /// Null until `Initialize`.
    static AnalyticsController* Instance();
    void Initialize();
    void InitializeAfterGdpr();
    void Dispose();

    bool SessionStarted() const { return !_sessionId.empty(); }
    const std::string& SessionID() const { return _sessionId; }
    /// The session id as a parameter; before the first session it has no value, and the back-ends leave it out.
    AnalyticsValue SessionIdValue() const;
    /// The earliest date until the first session.
    DateTime ThisSessionStartTime() const { return _sessionStartTime; }
    static int SessionNumber();
    static void SetSessionNumber(int number);
    static bool IsOldUser() { return InstallVersion < LAUNCH_VERSION; }

    static bool RateUsSubmitted();
    static void SetRateUsSubmitted(bool submitted);
    static int SumCoinsForLevels();
    static void SetSumCoinsForLevels(int sum);
    static int SumCoinsForX2();
    static void SetSumCoinsForX2(int sum);

    void LogEvent(const std::string& eventKey, AnalyticsParameters parameters = {},
                  Analytics target = Analytics::Service, bool isSendUserProperties = true);
    /// Sends the event unless this installation has sent it before, and returns whether it did.
    bool SendOnce(const std::string& eventKey, AnalyticsParameters parameters = {},
                  Analytics target = Analytics::Service, bool isSendUserProperties = true);
    void AddUserProperties(AnalyticsParameters& parameters) const;
    /// Pieces of at most that many characters, never cut inside one.
    static std::vector<std::string> TrimString(std::string_view text, int maxStringLength);

    // Playing.

    void GameplayGameStart(const RuntimeLevelData& level, const std::string& placement);
    /// A win also raises the total of finished pictures, which nothing else does.
    Task<> GameplayGameEnd(IGameplay::EndGameVariant variant, LevelInfoPtr picture, std::string placement);
    Task<> GameplayGameQuit(LevelInfoPtr picture, std::string placement);
    /// `zoomType` is the number of a `PinchableScrollRect::ZoomType`.
    void FirstZoom(int zoomType, const LevelInfoPtr& picture, const std::string& placement);
    void TapOnWinScreen(const LevelInfoPtr& picture, const std::string& action);
    void TrophyAchieve(const LevelInfoPtr& picture);

    // The first run, tutorials and timed events.

    void GDPRAccept() { LogEvent("onboarding_gdpr_accept"); }
    void IDFAAccept() { LogEvent("onboarding_idfa_accept"); }
    void LogRequestPushActionOnce(bool allowed);
    void ABTest(const std::string& testName, const std::string& groupName);
    void IgnoreABTest(GameEnums::AbTestPlacement placement);
    void TutorialStart() { SendOnce("onboarding_tutorial_start"); }
    void TutorialEndStep(int step, TutorialType type);
    void TutorialContinue() { LogEvent("onboarding_tutorial_continue"); }
    void TutorialEnd(const std::string& action);
    void TutorialEndWindow(const std::string& action);
    void EventTutorialEndStep(int step);
    void EventTutorialEnd(const std::string& action);
    void CollectEventItem(const std::string& eventId, const std::string& pictureKey);
    void CompleteEvent(const std::string& eventId, const std::string& reason, int eventCount, int itemCount);

    // Result screens and dialogs.

    void WinScreenShow() { LogEvent("win_screen_show"); }
    void ChooseLevelPopupShow() { LogEvent("choose_level_popup_show"); }
    void WinScreenAction(const std::string& action) { LogAction("choose_level_popup_action", action); }
    void RewardPopupShow() { LogEvent("prize_popup_show"); }
    void WinScreenRewardAction(const std::string& action) { LogAction("prize_popup_action", action); }
    void LooseScreenShow(int countAttempt);
    void LooseScreenAction(const std::string& action, int countAttempt);
    void NotEnoughEnergyShow() { LogEvent("not_enough_energy_popup_show"); }
    void NotEnoughEnergyAction(const std::string& action) { LogAction("not_enough_energy_popup_action", action); }
    void NoEnoughLivesPopupShow() { LogEvent("not_enough_lives_popup_show"); }
    void NoEnoughLivesPopupAction(const std::string& action) { LogAction("not_enough_lives_popup_action", action); }
    void InfinityPopupShow(const std::string& type, const std::string& placement, int period);
    void ContinueCollection(const std::string& action) { LogAction("custom_continue_collection_action", action); }
    void RateUsAction(bool done) { LogAction("custom_rate_review_action", done ? "done" : "later"); }

    // The menu, the settings, and how the app was opened.

    void TabOpened(TabScreen screen);
    void TabBannerOpened(const std::string& bannerName);
    void ChooseSoundtrack(const std::string& soundtrack);
    void ChooseAppearence(DeviceThemeWrapper::ThemeMode theme);
    void ClearUserData() { LogEvent("custom_user_data_erase"); }
    void MoreGamesOpened(const std::string& placement);
    void OpenedByNotification(const std::string& notificationKey);
    void OpenedByDeeplinkFrom(const std::string& from);

    // Exchanges: first what the player gave, then what they received.

    void RewardedHintConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedLifeConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedLevelConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedBonusLevelConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedCollectionConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedPremiumLevelConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedClaimConvert(const PurchaseParams& sink, const PurchaseParams& source);
    void RewardedEventHintConvert(const PurchaseParams& sink, const PurchaseParams& source);

    // Ads.

    void SendAdImpression(AdType type, const platform::LoadedAdRecord& ad);
    /// Nothing is sent without a loaded ad.
    void SendAdPotential(AdType type, const platform::LoadedAdRecord* ad);
    void SendInterstitialRequest();
    void SendRevenueThresholdSteps(float revenue, const std::string& currency);

private:
    struct EventParams
    {
        std::string EventName;
        AnalyticsParameters Parameters;
        Analytics AnalyticsEnum;
        bool IsSendUserProperties;
    };

    Routine StartBackEnds();
    void StartSession();
    void OnUnpause();
    void Send(EventParams event);

    void LogAction(const std::string& eventKey, const std::string& action);
    void LogConversion(const std::string& eventKey, const PurchaseParams& sink, const PurchaseParams& source);
    void ReportMilestones(const LevelInfoPtr& picture);
    void CountRewardedVideo();
    /// Adds to a stored sum; when that reaches the threshold, reports it, starts it again and returns true.
    bool AddRevenue(const char* sumKey, float revenue, float threshold, const std::string& eventKey,
                    const std::string& currency, bool isSendUserProperties);

    Inject<MessageBus> _signalBus;
    std::vector<std::unique_ptr<IAnalytics>> _backEnds;
    std::vector<EventParams> _queue;
    /// Ads paid for while the back-ends were starting, reported with the session that they belong to.
    std::vector<std::pair<AdType, platform::LoadedAdRecord>> _earlyImpressions;
    std::string _sessionId;
    DateTime _sessionStartTime;
    DateTime _hideTime = DateTime::MaxValue();
};

} // namespace pelmora
