#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/JsonFwd.h"
#include "play/IGameplay.h"
#include "ui/lists/iInfoForDynamicLibrary.h"

#include <memory>
#include <vector>

namespace pelmora
{

namespace nrbf
{
class Members;
}

/// One picture of the catalogue. Its level file and its previews are separate downloads, named by its key.
/// Two records are the same picture when their keys and their kinds are equal.
class LevelInfo : public iInfoForDynamicLibrary
{
public:
    LevelInfo() = default;
    explicit LevelInfo(std::string pictureKey) : key(std::move(pictureKey)) {}

    const std::string& Key() const override { return key; }
    virtual bool IsHardMode() const { return hard_mode; }
    virtual bool FromBook() const { return false; }
    virtual bool FromEvent() const { return false; }
    /// A premium picture reads as a regular one while paying for pictures is switched off. A worker may ask once
    /// the switch has been read on the main thread.
    virtual IGameplay::GameType GameType() const;
    /// The kind without that exception.
    IGameplay::GameType RealGameType() const { return TypeFromCode(); }
    /// The remote switch as it stood when the main thread first asked in this run. The remote values belong to the
    /// main thread, so a worker that asks before it has is a mistake: it is logged, and gets the built-in value.
    static bool IsDisableCoinsLevels();

    std::int64_t Date() const { return date; }
    std::int64_t LastUpdate() const { return lastupdate; }
    int LevelTime() const { return levelTime; }
    int DailyIndex() const { return static_cast<int>(daily_index); }
    /// The minimum date unless it is a daily picture with a readable day. Read anew each time, since workers ask
    /// while the main thread may.
    DateTime DailyDate() const;
    /// Its first category; without one "Bonus", "All", or nothing for a picture of a collection.
    std::string Category() const;

    void SetNew(bool isNew) { NewImage = isNew; }
    void ChangeKey(std::string newKey) { key = std::move(newKey); }
    void ChangeDate(std::int64_t stamp) { date = stamp; }
    void ChangeLastUpdate(std::int64_t stamp) { lastupdate = stamp; }

    bool Equals(const LevelInfo* other) const { return other && *this == *other; }
    bool operator==(const LevelInfo& other) const { return key == other.key && GameType() == other.GameType(); }
    std::size_t GetHashCode() const;
    std::string ToString() const;

    static constexpr std::string_view ClassName = "LevelInfo";
    void Describe(nrbf::Members& member);

    std::string key;
    /// When it was published and last changed, in Unix milliseconds.
    std::int64_t date = 0;
    std::int64_t lastupdate = 0;
    /// The server's code for its kind.
    std::int64_t type = 0;
    std::string dailydate;
    std::int64_t daily_index = 0;
    std::vector<std::string> categories;
    /// The seconds allowed for a timed picture.
    int levelTime = 0;
    bool hard_mode = false;
    /// It arrived on this device in this run.
    bool NewImage = false;

private:
    IGameplay::GameType TypeFromCode() const;
};

/// A picture of a collection.
class BookImageInfo : public LevelInfo
{
public:
    using LevelInfo::LevelInfo;
    static constexpr std::string_view ClassName = "BookImageInfo";

    bool FromBook() const override { return true; }
};

/// The picture that completing a collection unlocks.
class BookRewardImageInfo : public BookImageInfo
{
public:
    using BookImageInfo::BookImageInfo;
    static constexpr std::string_view ClassName = "BookRewardImageInfo";

    bool IsHardMode() const override { return true; }
    IGameplay::GameType GameType() const override { return IGameplay::GameType::BONUS; }
};

/// The picture that completing an event unlocks.
class EventRewardLevelInfo : public LevelInfo
{
public:
    using LevelInfo::LevelInfo;
    static constexpr std::string_view ClassName = "EventRewardLevelInfo";

    bool IsHardMode() const override { return false; }
    bool FromEvent() const override { return true; }
    IGameplay::GameType GameType() const override { return IGameplay::GameType::BONUS; }
};

using LevelInfoPtr = std::shared_ptr<LevelInfo>;
using LevelInfoList = std::vector<LevelInfoPtr>;

bool Read(const Json& value, LevelInfo& picture);

namespace DateTimeUtils
{
/// As a local date and time.
DateTime UnixTimeStampMilisecondsToDateTime(double milliseconds);
} // namespace DateTimeUtils

} // namespace pelmora
