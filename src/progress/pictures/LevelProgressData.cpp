/*
 * Holds one picture's found differences and derives its status from them. `SetZone`, `ForceFinish`
 * and `ResetData` change the flags and then go through `UpdateProgress`, which stamps the date,
 * works out the status and calls the listener last, when the record is up to date. `SetStatus`
 * does neither the stamping nor the call. `Write` and `Read` carry the record in one fixed order
 * of fields.
 */
#include "progress/pictures/LevelProgressData.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/core/Log.h"
#include "foundation/files/BinaryFormat.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

namespace
{

constexpr int RegularZoneCount = 5;
constexpr int HardZoneCount = 10;

std::vector<bool> ReadFlags(BinaryReader& reader)
{
    std::vector<bool> flags;
    if (!reader.ReadBoolean())
        return flags;
    const int count = reader.ReadInt32();
    if (count < 0)
        throw std::runtime_error("a progress record has a negative number of zones");
    for (int i = 0; i < count; ++i)
        flags.push_back(reader.ReadBoolean());
    return flags;
}

const char* Word(bool value)
{
    return value ? "True" : "False";
}

} // namespace

int LevelProgressData::ZoneCount(const LevelInfoPtr& picture)
{
    return picture && picture->IsHardMode() ? HardZoneCount : RegularZoneCount;
}

bool LevelProgressData::SetZone(int numberZone)
{
    // Taken before the flag is set: with five clear flags, the first find returns false and the
    // second true.
    const bool foundBefore = IsAnyFound();
    if (numberZone < 0 || numberZone >= std::ssize(Progress))
    {
        Log::Warning("[Progress] {} has no zone {}", Key, numberZone);
        return foundBefore;
    }
    Progress[numberZone] = true;
    UpdateProgress();
    return foundBefore;
}

void LevelProgressData::UpdateProgress()
{
    DateChange = DateTime::Now();
    // A record without flags keeps its status, since `all_of` is true for an empty list and would
    // finish it.
    if (!Progress.empty())
    {
        // `Started` is not taken back here, so a restarted picture still counts as started with
        // all its flags clear.
        Started = Started || IsAnyFound();
        Finished = std::ranges::all_of(Progress, std::identity());
    }
    Call(_listener);
}

void LevelProgressData::SetStatus(bool started, bool finished)
{
    Started = started;
    Finished = finished;
}

void LevelProgressData::SetWasFinished(bool wasFinished)
{
    WasFinished = wasFinished;
    Call(_listener);
}

void LevelProgressData::ForceFinish()
{
    FillFlags(true);
    UpdateProgress();
}

void LevelProgressData::ResetData(bool isPin)
{
    // Must come before `SetStatus` clears `Finished`, or the earlier win would be lost.
    WasFinished = WasFinished || Finished;
    SetStatus(isPin, false);
    Liked = false;
    SpendTime = 0;
    FillFlags(false);
    UpdateProgress();
}

void LevelProgressData::Write(BinaryWriter& writer) const
{
    writer.WriteString(Key);
    // Without flags a single false is written; five flags give true, 5 and then the five values.
    writer.WriteBoolean(!Progress.empty());
    if (!Progress.empty())
        writer.WriteInt32(static_cast<int>(Progress.size()));
    for (const bool found : Progress)
        writer.WriteBoolean(found);
    writer.WriteBoolean(Started);
    writer.WriteBoolean(Finished);
    writer.WriteInt64(DateChange.Ticks());
    writer.WriteInt32(Lifes);
    writer.WriteSingle(SpendTime);
    writer.WriteInt32(SpendLifeCount);
    writer.WriteBoolean(Liked);
    writer.WriteInt32(TimeForLevel);
    writer.WriteBoolean(WasFinished);
}

LevelProgressData LevelProgressData::Read(BinaryReader& reader)
{
    LevelProgressData record(reader.ReadString());
    record.Progress = ReadFlags(reader);
    record.Started = reader.ReadBoolean();
    record.Finished = reader.ReadBoolean();
    // Brings a stored value that is out of range to the nearest one allowed: 0 becomes 1.
    record.DateChange = DateTime::FromTicks(std::clamp<std::int64_t>(reader.ReadInt64(), 1, DateTime::MaxTicks - 1));
    record.Lifes = reader.ReadInt32();
    record.SpendTime = reader.ReadSingle();
    record.SpendLifeCount = reader.ReadInt32();

    // Older versions' records end here.
    record.WasFinished = record.Finished;
    // The bytes left over decide, so nothing else may follow a record in the same reader.
    if (reader.Remaining() > 0)
    {
        record.Liked = reader.ReadBoolean();
        record.TimeForLevel = reader.ReadInt32();
        record.WasFinished = reader.ReadBoolean();
    }
    return record;
}

std::string LevelProgressData::ToString() const
{
    return fmt::format("KEY: {}, DATE: {}, PROGRESS: {}, STARTED: {}, FINISHED: {}, WAS_FINISHED: {} SPEND_TIME: {} "
                       "LIFES: {}, SPEND_LIFE_COUNT = {}, LIKED = {}",
                       Key, DateChange.ToString(), Progress.empty() ? "null" : Word(IsAnyFound()), Word(Started),
                       Word(Finished), Word(WasFinished), SpendTime, Lifes, SpendLifeCount, Word(Liked));
}

bool LevelProgressData::IsAnyFound() const
{
    return std::ranges::any_of(Progress, std::identity());
}

void LevelProgressData::FillFlags(bool found)
{
    if (Progress.empty())
    {
        const auto progress = MainManager::ProgressManager();
        // Without a progress manager, the null picture gives five flags. Only the count matters
        // here, as the values are set below.
        Progress.resize(ZoneCount(progress ? progress->GetLevelInfo(Key) : nullptr));
    }
    Progress.assign(Progress.size(), found);
}

} // namespace pelmora
