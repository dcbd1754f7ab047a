/*
 * Reads and writes the app's values through the preferences, by key. Each typed getter and setter
 * calls Run first, and the first such call in a run creates the run's state and stamps the launch.
 * Stamping fills in keys that are missing, then notes the opening time and counts a new day. The
 * session methods build on the same accessors.
 */
#include "progress/ApplicationData.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "foundation/prefs/PrefsWrapper.h"

#include <fmt/core.h>

namespace pelmora
{

namespace
{

constexpr int NewPlayerTimeInterval = -1;
constexpr int OldPlayerTimeInterval = 10'000'000;

bool launchStamped = false;
// After a static reset the next Run builds a fresh state and stamps again.
const StaticReset reset([] { launchStamped = false; });

/// A random version 4 identifier whose first four digits are the low 16 bits of the session's index.
std::string MakeSessionId(int sessionIndex)
{
    const std::uint64_t high = Random::Shared().Next();
    const std::uint64_t low = Random::Shared().Next();
    // The shift by 50 leaves 14 bits, so the fourth group lies between 8000 and bfff, as the
    // identifier's variant requires. A session index of 5 gives 0005 at the front, and so does
    // 65541, as only 16 bits are kept.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:012x}", sessionIndex & 0xFFFF, high & 0xFFFF,
                       high >> 16 & 0xFFFF, high >> 32 & 0xFFF, 0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

} // namespace

ApplicationData::RunState& ApplicationData::Run()
{
    static std::optional<RunState> state;
    // The flag is raised before stamping, because the stamps use accessors that call Run again;
    // otherwise they would recurse without end. The state is created first for the same reason:
    // those inner calls return it.
    if (!std::exchange(launchStamped, true))
    {
        state.emplace();
        StampFirstLaunch();
        StampThisLaunch();
    }
    return *state;
}

// Runs at each launch but writes only what is missing, so values from an earlier run stay.
void ApplicationData::StampFirstLaunch()
{
    if (!PrefsWrapper::Exists("first_open"))
    {
        const DateTime now = DateTime::UtcNow();
        SetFirstOpenTime(now);
        SetCustomInstallDate(std::to_string((now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond));
    }
    if (CustomInstallDate().empty())
        SetCustomInstallDate("0");
    if (!PrefsWrapper::Exists("last_lib_reorder"))
    {
        SetLastLibraryReorderDate(DateTime::Today());
        SetFirstLibraryReorderDate(DateTime::Today());
    }

    // A stored session index above 0 marks a player from before these keys existed. With index 3
    // and no keys, the interval becomes 10,000,000 and the flags true; with index 0 they become -1
    // and false.
    const bool hasPlayedBefore = SessionIndex() > 0;
    if (!PrefsWrapper::Exists("cur_num_time_int"))
        SetCurrentNumberTimeInterval(hasPlayedBefore ? OldPlayerTimeInterval : NewPlayerTimeInterval);
    if (!PrefsWrapper::Exists("oldUser"))
        SetOldUser(hasPlayedBefore);
    for (PrefsBool* flag : {&UserVersion_1_7(), &OlderThenVersion_1_8()})
    {
        if (!flag->Exists())
            flag->Set(hasPlayedBefore);
    }
}

void ApplicationData::StampThisLaunch()
{
    RunState& run = Run();
    const DateTime now = DateTime::Now();
    // Taken before the next line overwrites it with this run's time.
    run.lastOpenTime = run.currentOpenTime.Value();
    run.currentOpenTime.Set(now);
    // Calendar days are compared, not hours: runs at 23:50 and 00:10 count a new day, two runs on
    // one day do not, and a gap of five days still adds one.
    if (run.lastOpenTime != DateTime::MinValue() && run.lastOpenTime.Date() != now.Date())
        SetGameDayNumber(GameDayNumber() + 1);
}

void ApplicationData::SetSessionIndex(int index)
{
    SetInt("session", index);
    OnSessionChanged().Raise();
}

void ApplicationData::SetLastPaintedKey(const std::string& key)
{
    SetString("last_painted", key);
    SetLastPaintedKeyInThisSession(key);
}

// Stored as text because the integer accessors carry an int. Missing or unreadable text gives 0.
std::int64_t ApplicationData::PreorderedPackTimestamp()
{
    return Text::ParseInt64(String("pr_pack_time_new")).value_or(0);
}

void ApplicationData::SetPreorderedPackTimestamp(std::int64_t timestamp)
{
    SetString("pr_pack_time_new", std::to_string(timestamp));
}

void ApplicationData::NextSession(const Placement&)
{
    // The index goes up first, since the identifier contains it. Listeners to the session event
    // therefore run before the new identifier is stored.
    SetSessionIndex(SessionIndex() + 1);
    SetUniqueSessionId(MakeSessionId(SessionIndex()));
}

Routine ApplicationData::NextSessionEventsRoutine(Placement placement)
{
    while (placement().empty())
        co_await NextFrame();

    const DateTime today = DateTime::Today();
    if (SessionIndex() > 1 && FirstOpenTime().Date().AddDays(1) == today)
        SetSession1_2Tracked(true);

    const DateTime previous = PrevOpenTime().Date();
    // From Friday to Monday the count drops to 0. From Monday to Wednesday of the same week it
    // goes up by one; to Wednesday of the next week, 9 days on, it restarts and becomes 1. A
    // second session on the same day changes nothing.
    if (today.DayOfWeek() < previous.DayOfWeek() || (today - previous).Days() > 6)
        SetPrevWeekSessions(0);
    if (previous.DayOfWeek() < today.DayOfWeek())
        SetPrevWeekSessions(PrevWeekSessions() + 1);

    Run().thisSessionStartTime = DateTime::Now();
    SetPrevOpenTime(ThisSessionStartTime());
}

bool ApplicationData::Flag(const std::string& key)
{
    // Called for its effect alone: the launch stamps must be in place before a key is read or
    // written.
    Run();
    return PrefsWrapper::GetBool(key);
}

int ApplicationData::Int(const std::string& key)
{
    Run();
    return PrefsWrapper::GetInt(key);
}

float ApplicationData::Float(const std::string& key)
{
    Run();
    return PrefsWrapper::GetFloat(key);
}

std::string ApplicationData::String(const std::string& key)
{
    Run();
    return PrefsWrapper::GetString(key);
}

DateTime ApplicationData::Date(const std::string& key)
{
    Run();
    return PrefsWrapper::GetDateTime(key);
}

void ApplicationData::SetFlag(const std::string& key, bool value, Flush flush)
{
    Run();
    PrefsWrapper::SetBool(key, value);
    if (flush == Flush::Now)
        Preferences::Save();
}

void ApplicationData::SetInt(const std::string& key, int value, Flush flush)
{
    Run();
    PrefsWrapper::SetInt(key, value);
    if (flush == Flush::Now)
        Preferences::Save();
}

void ApplicationData::SetFloat(const std::string& key, float value)
{
    Run();
    PrefsWrapper::SetFloat(key, value);
}

void ApplicationData::SetString(const std::string& key, const std::string& value, Flush flush)
{
    Run();
    PrefsWrapper::SetString(key, value);
    if (flush == Flush::Now)
        Preferences::Save();
}

void ApplicationData::SetDate(const std::string& key, DateTime value)
{
    Run();
    PrefsWrapper::SetDateTime(key, value);
}

} // namespace pelmora
