/*
 * Starts remote configuration, applies what it brings and answers reads of tunable values. Two
 * frames after the start, and once the app services are up unless forced, it raises
 * `SaveDefaultConfig` and fetches when the device is online. A good fetch is activated, pushed to
 * vibration, audio and theme, checked for a test group and announced again; a failed one goes to
 * `Retries`. Plain reads go to the key's table entry, while local reads prefer a copy in
 * `Preferences`. Progress is kept in one file-wide `state`.
 */
#include "content/remote/RemoteConfigManager.h"

#include "app/MainManager.h"
#include "content/network/NetworkConnection.h"
#include "content/network/Retries.h"
#include "content/remote/AppServicesManager.h"
#include "content/remote/RemoteJson.h"
#include "content/remote/RemoteValue.h"
#include "engine/io/Preferences.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "platform/Platform.h"
#include "platform/services/AppServices.h"
#include "platform/services/CrashReporter.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/VibrationManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/theme/DeviceThemeWrapper.h"

#include <fmt/format.h>

namespace pelmora
{

namespace
{

using Remote = RemoteConfigManager;
using platform::RemoteConfig;

struct State
{
    bool isInitialized = false;
    bool isFetched = false;
    bool savedDefaultConfig = false;
    /// Made at the first failure.
    std::unique_ptr<Retries> retries;
} state;

// Replacing the state destroys the retries with it. The event is a static member, so its handlers
// would outlive the reset if they were not cleared here.
const StaticReset reset([] {
    state = {};
    Remote::SaveDefaultConfig.Clear();
});

// The copy of `RemoteKey::music` is stored as "remote_music". A change to the prefix, or to a
// key's name in the table, leaves the copies that players already have unread.
std::string LocalKey(RemoteKey key)
{
    return "remote_" + Remote::RemoteValue::Of(key).Key;
}

void ApplyVibration()
{
    VibrationManager::SetEnabledSettings(Remote::GetLocalBool(RemoteKey::vibration));
}

void ApplyTheme()
{
    DeviceThemeWrapper::ChangeTheme(
        static_cast<DeviceThemeWrapper::ThemeMode>(Remote::GetLocalInt(RemoteKey::theme_mode)));
}

// Pushes the settings now in force to the parts that act on them. The local reads let a choice of
// the player's win over a fetched value.
void SaveDefaultSettings()
{
    ApplyVibration();
    AudioManager::SetMusicEnabled(Remote::GetLocalBool(RemoteKey::music));
    AudioManager::SetSoundsEnabled(Remote::GetLocalBool(RemoteKey::sounds));
    // `ApplyTheme` reads the mode when it runs, so a late start of the theme wrapper gets the
    // value of that moment, not of this one.
    if (DeviceThemeWrapper::IsInitialized())
        ApplyTheme();
    else
        DeviceThemeWrapper::OnInitialized.Subscribe(nullptr, ApplyTheme);
}

// The key test is needed because `GetLocalString` falls back to the service's value. Without it a
// first assignment would be compared with itself, and `CheckAb` would take it for one already
// reported.
bool HasLocalText(RemoteKey key, const std::string& text)
{
    return Remote::HasLocalKey(key) && Remote::GetLocalString(key) == text;
}

/// Reports the player's test and group, once for each change.
void CheckAb()
{
    const std::string test = Remote::GetString(RemoteKey::ab_test_name);
    const std::string group = Remote::GetString(RemoteKey::ab_group_name);
    if (test.empty() || group.empty())
        return;
    if (HasLocalText(RemoteKey::ab_test_name, test) && HasLocalText(RemoteKey::ab_group_name, group))
        return;

    // Both copies are stored so that the next start with the same pair stops at the check above.
    // If only the group changes, the pair differs and both are reported again.
    Remote::SetLocalString(RemoteKey::ab_test_name, test);
    Remote::SetLocalString(RemoteKey::ab_group_name, group);
    auto& analytics = platform::Use<platform::AppAnalytics>();
    analytics.SetUserProperty("ab_test_name", test);
    analytics.SetUserProperty("ab_group_name", group);

    // The texts are captured by value because the report may run after this function has returned,
    // when the analytics controller comes up.
    const auto report = [test, group] { AnalyticsController::Instance()->ABTest(test, group); };
    if (AnalyticsController::Instance())
        report();
    else
        AnalyticsController::OnInitialized.Subscribe(nullptr, report);
}

/// Whether the service gave values.
Task<bool> FetchAndActivate()
{
    RemoteConfig& client = platform::Use<RemoteConfig>();
    co_await client.Fetch();
    // Set before the status is looked at, so a failed fetch counts as ended too.
    state.isFetched = true;
    if (client.LastFetchStatus() != RemoteConfig::FetchStatus::Success)
        co_return false;

    // Activation has to come before the steps below, since they read through the getters and are
    // meant to see the new values. The flag is set ahead of the raise, so a handler that asks
    // `SavedDefaultConfig` gets true.
    co_await client.Activate();
    state.savedDefaultConfig = true;
    SaveDefaultSettings();
    CheckAb();
    Remote::SaveDefaultConfig.Raise();
    Preferences::Save();
    co_return true;
}

/// A fetch that fails is made again while the game runs, so that one bad answer does not keep the service's values
/// away until the next start. The start-up waits for the first attempt only.
Routine FetchAndRetry()
{
    const Task<bool> fetching = FetchAndActivate();
    if (co_await fetching)
        co_return;
    if (!state.retries)
        state.retries = std::make_unique<Retries>();
    // The function itself is handed over, not the finished task, so a further attempt makes a new
    // fetch and, if that succeeds, goes through the same activation steps.
    state.retries->Add("config", FetchAndActivate);
}

void Fetch()
{
    // Without this, each later return of the connection would start another fetch.
    NetworkConnection::OnInternetConnected.Unsubscribe(nullptr, Fetch);
    MainManager::RoutineHost().StartRoutine(FetchAndRetry());
}

void InitializeNow()
{
    AppServicesManager::OnInitialized.Unsubscribe(nullptr, InitializeNow);
    // The fetch may never succeed. Without a choice of the player's, the service's first value is still to come.
    VibrationManager::SetEnabled(Remote::GetLocalBool(RemoteKey::vibration));
    Remote::SaveDefaultConfig.Raise();
    state.isInitialized = true;
    if (NetworkConnection::IsConnected())
        Fetch();
    else
        NetworkConnection::OnInternetConnected.Subscribe(nullptr, Fetch);
}

// The two frames pass even when `force` is set. Whoever subscribes to `SaveDefaultConfig` in the
// frame of the call to `Initialize` is therefore in time for the first raise.
Routine InitializeRoutine(bool force)
{
    co_await NextFrame();
    co_await NextFrame();
    if (force || AppServicesManager::IsInitialized())
        InitializeNow();
    else
        AppServicesManager::OnInitialized.Subscribe(nullptr, InitializeNow);
}

/// `schedule` is counts between commas, then a semicolon and the step at which to go on after the largest.
bool IsRateCount(const std::string& schedule, int finished)
{
    // With "80,110;140" the dialog is due at 80 and 110, then every 140 after 110: 250 gives (250
    // - 110) % 140 = 0, and so does 390. At 140 the remainder is 30, so it is not due.
    const std::vector<std::string> parts = Text::Split(schedule, ';');
    std::optional<int> largest;
    for (const std::string& piece : Text::Split(parts.front(), ','))
    {
        const std::optional<int> count = Text::ParseInt(piece);
        if (count == finished)
            return true;
        // A piece that is no number is an empty optional. It equals no count and compares below
        // every number, so it leaves the largest as it was.
        largest = std::max(largest, count);
    }
    if (!largest || finished < *largest || parts.size() < 2)
        return false;
    // An unreadable step becomes 0, which is ruled out before the remainder, as dividing by zero
    // is undefined. The subtraction is done in 64 bits so that a large negative count cannot
    // overflow it.
    const int step = Text::ParseInt(parts[1]).value_or(0);
    return step != 0 && (std::int64_t{finished} - *largest) % step == 0;
}

/// Whether `read` took the text. An empty text and null are no value, and no mistake either.
bool Offer(std::string_view text, const std::function<bool(const Json&)>& read, const std::string& complaint)
{
    if (Text::Trim(text).empty())
        return false;
    // Text that does not parse gives an empty optional, passes both tests below and is reported,
    // just like JSON that `read` refuses.
    const std::optional<Json> value = json::Parse(text);
    if (value && value->is_null())
        return false;
    if (value && read(*value))
        return true;
    platform::Use<platform::CrashReporter>().LogNonFatal("RemoteConfigInvalidJsonException", complaint);
    return false;
}

} // namespace

void RemoteConfigManager::Initialize(bool force)
{
    MainManager::RoutineHost().StartRoutine(InitializeRoutine(force));
}

bool RemoteConfigManager::IsInitialized()
{
    return state.isInitialized;
}

bool RemoteConfigManager::IsFetched()
{
    return state.isFetched;
}

bool RemoteConfigManager::SavedDefaultConfig()
{
    return state.savedDefaultConfig;
}

int RemoteConfigManager::GetInt(RemoteKey key, bool isDefault)
{
    return RemoteValue::Of(key).GetInt(isDefault);
}

// Switches are int entries in the table, so the key's default must be an int. A 2 from the service
// is a valid int but reads as false.
bool RemoteConfigManager::GetBool(RemoteKey key, bool isDefault)
{
    return GetInt(key, isDefault) == 1;
}

float RemoteConfigManager::GetFloat(RemoteKey key, bool isDefault)
{
    return RemoteValue::Of(key).GetFloat(isDefault);
}

std::string RemoteConfigManager::GetString(RemoteKey key, bool isDefault)
{
    return RemoteValue::Of(key).GetString(isDefault);
}

// A blank or null text also leads to the default, only without a report. If the default is refused
// as well, `read` has accepted nothing and the caller's result stays empty.
void RemoteConfigManager::ReadJson(RemoteKey key, std::string_view text, const std::function<bool(const Json&)>& read)
{
    const std::string& name = RemoteValue::Of(key).Key;
    if (!Offer(text, read, fmt::format("Cant parse {} class, return default value", name)))
        Offer(GetString(key, true), read, fmt::format("Cant parse {} default class, return to null", name));
}

// The bodies of these templates are in RemoteJson.h. Instantiating them here lets callers that
// include only RemoteConfigManager.h link for these three types.
template std::optional<std::vector<int>> RemoteConfigManager::GetClass(RemoteKey, bool);
template std::optional<std::vector<float>> RemoteConfigManager::GetClass(RemoteKey, bool);
template std::optional<DayPlan> RemoteConfigManager::GetClass(RemoteKey, bool);
template std::optional<std::vector<int>> RemoteConfigManager::GetLocalClass(RemoteKey);
template std::optional<std::vector<float>> RemoteConfigManager::GetLocalClass(RemoteKey);
template std::optional<DayPlan> RemoteConfigManager::GetLocalClass(RemoteKey);

/// A copy that is stored as something else than a number the key accepts, by a damaged or edited file, is
/// reported and read as the key's value.
int RemoteConfigManager::GetLocalInt(RemoteKey key)
{
    if (!HasLocalKey(key))
        return GetInt(key);
    const RemoteValue& entry = RemoteValue::Of(key);
    const std::optional<int> stored = Preferences::FindInt(LocalKey(key));
    // The copy must pass the same validator as a value of the service. A stored -1 for
    // `hints_count_start` fails `IsCount`, so the key's present value is returned instead. The
    // copy is not rewritten, so the next read reports it again.
    if (stored && entry.IsValidStored(*stored))
        return *stored;
    entry.ReportInvalid();
    return GetInt(key);
}

bool RemoteConfigManager::GetLocalBool(RemoteKey key)
{
    return HasLocalKey(key) ? PrefsExtensions::GetBool(LocalKey(key)) : GetBool(key);
}

std::string RemoteConfigManager::GetLocalString(RemoteKey key)
{
    return HasLocalKey(key) ? Preferences::GetString(LocalKey(key)) : GetString(key);
}

void RemoteConfigManager::SetLocalInt(RemoteKey key, int value)
{
    Preferences::SetInt(LocalKey(key), value);
}

void RemoteConfigManager::SetLocalBool(RemoteKey key, bool value)
{
    PrefsExtensions::SetBool(LocalKey(key), value);
}

void RemoteConfigManager::SetLocalString(RemoteKey key, std::string_view value)
{
    Preferences::SetString(LocalKey(key), value);
}

bool RemoteConfigManager::HasLocalKey(RemoteKey key)
{
    return Preferences::HasKey(LocalKey(key));
}

// The type of the default decides how the copy is stored. If `collection_price` is frozen at 800
// and the service later sends 900, `GetLocalInt` still gives 800 while `GetInt` gives 900.
void RemoteConfigManager::SaveIfNotSaved(RemoteKey key)
{
    if (HasLocalKey(key))
        return;
    if (RemoteValue::Of(key).isString())
        SetLocalString(key, GetString(key));
    else if (RemoteValue::Of(key).isInt())
        SetLocalInt(key, GetInt(key));
}

// Nothing is recorded here: asked twice at the same count, it gives the same answer until a rating
// has been submitted.
bool RemoteConfigManager::IsTimeForRateDialog()
{
    if (AnalyticsController::RateUsSubmitted())
        return false;
    const auto finished = MainManager::ProgressManager()->GetFinishedImages().size();
    return IsRateCount(GetString(RemoteKey::rate_us_counts), static_cast<int>(finished));
}

} // namespace pelmora
