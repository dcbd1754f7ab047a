/*
 * Works out what a picture is from its server record: its kind, category, daily date and playing
 * time. Most answers go through `GameType`, which turns the code into a kind and then applies a
 * remote switch that can make premium pictures regular. That switch is read once on the main
 * thread and shared by all records, so it must be read before workers ask for kinds.
 */
#include "content/documents/LevelInfo.h"

#include "app/GameConstants.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Threads.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"

#include <fmt/format.h>

#include <atomic>

namespace pelmora
{

namespace
{

using Kind = IGameplay::GameType;

enum class Switch : signed char
{
    Unread,
    Off,
    On
};

// Atomic because workers read it while the main thread may be setting it.
std::atomic<Switch> disableCoinsLevels = Switch::Unread;
const StaticReset reset([] { disableCoinsLevels = Switch::Unread; });

/// The clock of a timed picture shows minutes and seconds in two digits each.
constexpr int MaxLevelSeconds = 99 * 60 + 59;
/// For a timed picture whose record gives no time that could be played.
constexpr int UsualLevelSeconds = 120;
// Must stay the position of `TIME` in the table of `TypeFromCode`.
constexpr int TimedTypeCode = 4;

// The longest time is 99 * 60 + 59 = 5999 s. A timed picture with 6000 gets 120, a picture of
// another type with 6000 gets 0, and 90 is kept for either.
int PlayableLevelTime(const LevelInfo& picture)
{
    const bool playable = picture.levelTime > 0 && picture.levelTime <= MaxLevelSeconds;
    if (playable || picture.type != TimedTypeCode)
        return playable ? picture.levelTime : 0;
    Log::Warning("The timed picture {} has no playable time; it gets {} s", picture.key, UsualLevelSeconds);
    return UsualLevelSeconds;
}

std::string_view NameOf(Kind kind)
{
    // In the order of the enum's values, since the kind is the index; `at` throws for a value
    // beyond the table.
    constexpr std::array names{"REGULAR", "BONUS", "DAILY", "TUTORIAL", "PREMIUM", "TIME", "NONE"};
    return names.at(static_cast<std::size_t>(kind));
}

} // namespace

Kind LevelInfo::GameType() const
{
    const Kind kind = TypeFromCode();
    return kind == Kind::PREMIUM && IsDisableCoinsLevels() ? Kind::REGULAR : kind;
}

Kind LevelInfo::TypeFromCode() const
{
    constexpr std::array kinds{Kind::REGULAR, Kind::BONUS, Kind::DAILY, Kind::PREMIUM, Kind::TIME};
    // A code outside 0 to 4, negative ones included, falls through: with code 7 a hard picture of
    // a collection is a bonus, any other a regular one.
    if (type >= 0 && type < std::ssize(kinds))
        return kinds[type];
    return hard_mode && FromBook() ? Kind::BONUS : Kind::REGULAR;
}

bool LevelInfo::IsDisableCoinsLevels()
{
    constexpr RemoteKey key = RemoteKey::disable_coins_levels;
    Switch known = disableCoinsLevels;
    if (known == Switch::Unread && Workers::IsWorker())
    {
        Log::Write(Log::Severity::Fault, "A worker asked for the kinds of pictures before the main thread read them");
        // The answer is not kept, so the main thread still reads the real value later.
        return RemoteConfigManager::GetBool(key, true);
    }
    if (known == Switch::Unread)
        disableCoinsLevels = known = RemoteConfigManager::GetBool(key) ? Switch::On : Switch::Off;
    return known == Switch::On;
}

DateTime LevelInfo::DailyDate() const
{
    if (GameType() != Kind::DAILY || dailydate.empty())
        return DateTime::MinValue();
    return DateTime::Parse(dailydate).value_or(DateTime::MinValue());
}

std::string LevelInfo::Category() const
{
    if (!categories.empty())
        return categories.front();
    // The second test catches a hard picture of a collection with code 0, whose kind is regular.
    if (GameType() == Kind::BONUS || (FromBook() && IsHardMode()))
        return GameConstants::BonusCategoryName;
    return FromBook() ? "" : GameConstants::AllCategoryName;
}

// Uses the same key and kind as `operator==`, so equal records hash alike. The kind of a premium
// picture depends on the switch, and its hash with it.
std::size_t LevelInfo::GetHashCode() const
{
    return (std::hash<std::string>()(key) * 397) ^ static_cast<std::size_t>(GameType());
}

std::string LevelInfo::ToString() const
{
    return fmt::format("Key = {}, GameType = {}, IsHardMode = {}, Date = {}, Category = {}", key, NameOf(GameType()),
                       IsHardMode() ? "True" : "False", date, Category());
}

void LevelInfo::Describe(nrbf::Members& member)
{
    member("key", key);
    member("date", date);
    member("lastupdate", lastupdate);
    member("hard_mode", hard_mode);
    member("type", type);
    member("dailydate", dailydate);
    member("daily_index", daily_index);
    member("levelTime", levelTime);
    member("categories", categories);
}

bool Read(const Json& value, LevelInfo& picture)
{
    json::ReadMember(value, "key", picture.key);
    json::ReadMember(value, "date", picture.date);
    json::ReadMember(value, "lastupdate", picture.lastupdate);
    json::ReadMember(value, "hard_mode", picture.hard_mode);
    json::ReadMember(value, "type", picture.type);
    json::ReadMember(value, "dailydate", picture.dailydate);
    json::ReadMember(value, "daily_index", picture.daily_index);
    json::ReadMember(value, "time", picture.levelTime);
    json::ReadMember(value, "categories", picture.categories);
    // Needs the type and the time, and the key for its warning, so it follows the reading of all
    // three.
    picture.levelTime = PlayableLevelTime(picture);
    return value.is_object();
}

DateTime DateTimeUtils::UnixTimeStampMilisecondsToDateTime(double milliseconds)
{
    // 86,400,000 gives midnight UTC on 2 January 1970, which is then moved to the device's time
    // zone.
    return DateTime::UnixEpoch().AddMilliseconds(milliseconds).ToLocalTime();
}

} // namespace pelmora
