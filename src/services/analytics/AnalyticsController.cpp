/*
 * Runs the life of a session and the path of each event. After consent the back-ends are started
 * one per frame, and when the last has reported back the first session begins. Until then LogEvent
 * puts events in a queue and SendAdImpression keeps impressions aside; StartSession releases both.
 * From then on Send splits long texts, adds the user properties and passes the event to the
 * back-ends that take it. A long enough stay in the background starts another session, with a new
 * number and id.
 */
#include "services/analytics/AnalyticsController.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsTools.h"
#include "services/analytics/backends/AttributionAnalytics.h"
#include "services/analytics/backends/ServiceAnalytics.h"
#include "services/analytics/backends/SocialAnalytics.h"

namespace pelmora
{

namespace
{

constexpr char LaunchVersionKey[] = "launch_version_key";
constexpr char RateUsSubmittedKey[] = "rate_us_submitted";
constexpr char SumCoinsForLevelsKey[] = "sum_coins_for_level";
constexpr char SumCoinsForX2Key[] = "sum_coins_for_x2";
/// A longer stay in the background ends the session.
constexpr TimeSpan SessionTimeout = TimeSpan::FromSeconds(60);

Ref<AnalyticsController> instance;

const StaticReset reset([] {
    AnalyticsController::OnInitialized.Clear();
    AnalyticsController::StartSessionFromNotification = false;
    AnalyticsController::InstallVersion = AnalyticsController::LAUNCH_VERSION;
});

/// A random GUID that begins with the session's number.
std::string NewSessionId(int sessionNumber)
{
    // Takes the top four bits per digit from a random number of 64 bits, so 3 digits mean a shift
    // by 52. The count must stay between 1 and 16, as a shift by 64 is undefined.
    const auto digits = [](int count) { return Random::Shared().Next() >> (64 - 4 * count); };
    // Gives 8, 9, a or b, the digits that a random GUID allows here; the fixed 4 in the format is
    // its version.
    const std::uint64_t variant = 8 + digits(1) % 4;
    // Session 18 begins with 0012. Only the low 16 bits of the number are used, so the prefix
    // starts over after 65535.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:x}{:03x}-{:012x}", sessionNumber & 0xFFFF, digits(4), digits(4),
                       digits(3), variant, digits(3), digits(12));
}

// Replaces each text above the length limit by numbered parts: 200 characters under "name" become
// "name_0" and "name_1" with 95 each and "name_2" with 10.
void SplitLongValues(AnalyticsParameters& parameters)
{
    for (const std::string& name : parameters.Keys())
    {
        const auto* text = std::get_if<std::string>(&parameters.at(name));
        const auto pieces =
            AnalyticsController::TrimString(text ? *text : "", AnalyticsController::PARAMETER_MAX_LENGTH);
        // Values that are not text were passed on as an empty string and give no pieces; short
        // texts give one. Both stay as they are.
        if (pieces.size() < 2)
            continue;
        parameters.erase(name);
        for (size_t i = 0; i < pieces.size(); ++i)
            parameters[fmt::format("{0}_{1}", name, i)] = pieces[i];
    }
}

} // namespace

AnalyticsController::AnalyticsController() = default;
AnalyticsController::~AnalyticsController() = default;

AnalyticsController* AnalyticsController::Instance()
{
    return instance.Get();
}

void AnalyticsController::Initialize()
{
    instance = this;
}

void AnalyticsController::InitializeAfterGdpr()
{
    MainManager::RoutineHost().StartRoutine(StartBackEnds());
}

void AnalyticsController::Dispose()
{
    if (!_signalBus)
        return;
    _signalBus->On<ApplicationPause>().Unsubscribe(this);
    _signalBus->On<ApplicationUnpause>().Unsubscribe(this);
}

Routine AnalyticsController::StartBackEnds()
{
    co_await NextFrame();
    AnalyticsTools::InstallDateTime();
    // Must run before the first StartSession raises the session number. With nothing stored, a
    // number above 0 means an older installation and gives 1, while a new one gets LAUNCH_VERSION.
    // Storing the result keeps the new installation from being taken for an old one at its next
    // launch.
    InstallVersion = Preferences::GetInt(LaunchVersionKey, SessionNumber() > 0 ? 1 : LAUNCH_VERSION);
    Preferences::SetInt(LaunchVersionKey, InstallVersion);
    _hideTime = DateTime::Now();

    _backEnds.push_back(std::make_unique<AttributionAnalytics>());
    _backEnds.push_back(std::make_unique<SocialAnalytics>());
    _backEnds.push_back(std::make_unique<ServiceAnalytics>());
    // The copies of this callback share one counter, set to the full number before any back-end
    // starts, so one that finishes at once cannot open the session early. Each back-end must call
    // it exactly once: the session waits for the last of them.
    const Callback onStarted = Guard(this, [this, pending = std::make_shared<size_t>(_backEnds.size())] {
        if (--*pending == 0)
            StartSession();
    });
    for (const auto& backEnd : _backEnds)
    {
        backEnd->Initialize(onStarted);
        co_await NextFrame();
    }

    _signalBus->On<ApplicationPause>().Subscribe(this, [this] { _hideTime = DateTime::Now(); });
    _signalBus->On<ApplicationUnpause>().Subscribe(this, &AnalyticsController::OnUnpause);
    // By now each back-end has been told to start, but one may still be busy, so listeners cannot
    // count on a running session.
    OnInitialized.Raise();
    OnInitialized.Clear();
}

// The number and id come first, because a non-empty id is what makes LogEvent send instead of
// queue. Events logged by OnNewSession listeners therefore go out ahead of the queued ones.
void AnalyticsController::StartSession()
{
    SetSessionNumber(SessionNumber() + 1);
    _sessionId = NewSessionId(SessionNumber());
    _sessionStartTime = DateTime::Now();
    AnalyticsTools::SetPrevStartDateTime(_sessionStartTime);
    OnNewSession.Raise();
    // Exchanging empties the member before the loop, so nothing is sent twice and later sessions
    // find the list empty.
    for (EventParams& event : std::exchange(_queue, {}))
        Send(std::move(event));
    for (const auto& [type, ad] : std::exchange(_earlyImpressions, {}))
        SendAdImpression(type, ad);
}

void AnalyticsController::OnUnpause()
{
    // Coming back from an ad is not a return from the background and never starts a session,
    // however long the ad took.
    if (AdsManager::HideApplicationByAds())
        return;
    // Exactly 60 seconds still continues the session; it takes more to start a new one.
    if (DateTime::Now() - _hideTime > SessionTimeout)
        StartSession();
    _hideTime = DateTime::Now();
}

AnalyticsValue AnalyticsController::SessionIdValue() const
{
    return SessionStarted() ? AnalyticsValue(_sessionId) : AnalyticsValue();
}

int AnalyticsController::SessionNumber()
{
    return Preferences::GetInt(SESSION_ID_KEY);
}

void AnalyticsController::SetSessionNumber(int number)
{
    Preferences::SetInt(SESSION_ID_KEY, number);
}

bool AnalyticsController::RateUsSubmitted()
{
    return PrefsExtensions::GetBool(RateUsSubmittedKey);
}

void AnalyticsController::SetRateUsSubmitted(bool submitted)
{
    PrefsExtensions::SetBool(RateUsSubmittedKey, submitted);
}

int AnalyticsController::SumCoinsForLevels()
{
    return Preferences::GetInt(SumCoinsForLevelsKey);
}

void AnalyticsController::SetSumCoinsForLevels(int sum)
{
    Preferences::SetInt(SumCoinsForLevelsKey, sum);
}

int AnalyticsController::SumCoinsForX2()
{
    return Preferences::GetInt(SumCoinsForX2Key);
}

void AnalyticsController::SetSumCoinsForX2(int sum)
{
    Preferences::SetInt(SumCoinsForX2Key, sum);
}

void AnalyticsController::LogEvent(const std::string& eventKey, AnalyticsParameters parameters, Analytics target,
                                   bool isSendUserProperties)
{
    EventParams event{eventKey, std::move(parameters), target, isSendUserProperties};
    if (SessionStarted())
        Send(std::move(event));
    else
        _queue.push_back(std::move(event));
}

bool AnalyticsController::SendOnce(const std::string& eventKey, AnalyticsParameters parameters, Analytics target,
                                   bool isSendUserProperties)
{
    // The event's name is itself the stored key, so it must not match the key of any other
    // preference.
    if (Preferences::HasKey(eventKey))
        return false;
    Preferences::SetInt(eventKey, 1);
    LogEvent(eventKey, std::move(parameters), target, isSendUserProperties);
    // True means that the event was handed to LogEvent, which may still be holding it for the
    // first session.
    return true;
}

void AnalyticsController::Send(EventParams event)
{
    // Splitting comes before the user properties are added, so those are passed on whole.
    SplitLongValues(event.Parameters);
    if (event.IsSendUserProperties)
        AddUserProperties(event.Parameters);
    for (const auto& backEnd : _backEnds)
    {
        // A back-end that is not ready misses the event; nothing is kept for it.
        if (backEnd->IsInitialized() && backEnd->Receives(event.AnalyticsEnum))
            backEnd->LogEvent(event.EventName, event.Parameters);
    }
}

void AnalyticsController::AddUserProperties(AnalyticsParameters& parameters) const
{
    parameters.emplace(GameConstants::AnalyticsSessionIdKey, SessionIdValue());
    parameters.emplace("open_by", std::string(StartSessionFromNotification ? "push" : "launch"));
    // A parameter is left out, not sent as zero, when its controller is missing or, for energy and
    // lives, switched off.
    if (const auto shop = ShopContainer::Instance())
        parameters.emplace("count_coins", shop->GetCurrencyCount(CurrencyType::Coin));
    if (const auto energy = EnergyController::Instance(); energy && energy->IsEnabled())
        parameters.emplace("count_energy", energy->Count());
    if (const auto lives = LivesController::Instance(); lives && lives->IsEnabled())
        parameters.emplace("count_lifes", lives->Count());
}

std::vector<std::string> AnalyticsController::TrimString(std::string_view text, int maxStringLength)
{
    // Cutting by code points keeps a multi-byte UTF-8 character in one piece.
    const std::u32string characters = Text::ToCodePoints(text);
    // At least 1, since a step of zero would never end the loop. With a length of 2, "abcde" gives
    // "ab", "cd" and "e"; an empty text gives no pieces.
    const size_t length = std::max(maxStringLength, 1);
    std::vector<std::string> pieces;
    for (size_t start = 0; start < characters.size(); start += length)
        pieces.push_back(Text::FromCodePoints(characters.substr(start, length)));
    return pieces;
}

} // namespace pelmora
