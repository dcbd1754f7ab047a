#pragma once

#include "content/documents/IVersionedData.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

namespace pelmora
{

/// What the player has unlocked and achieved, beyond the pictures' own records. It exists only on the device.
/// The catalogue service owns it; whoever changes it calls `DataManager::SaveUserData` afterwards.
class UserDataModel : public IVersionedData
{
public:
    /// The counters of one picture.
    struct LevelProgress
    {
        static constexpr std::string_view ClassName = "UserDataModel+LevelProgress";
        void Describe(nrbf::Members& member);

        int FinishedCount = 0;
        /// Since its last replay.
        int LoseCount = 0;
        int SpendHintsCount = 0;
    };

    /// Adds an entry of zeros when there is none.
    LevelProgress& GetLevelProgress(const std::string& key) { return LevelsProgress[key]; }

    /// It is never made from JSON.
    bool Parse(std::string_view) override { return false; }

    static constexpr std::string_view ClassName = "UserDataModel";
    void Describe(nrbf::Members& member);

    /// By picture key: what unlocked it and when, in UTC.
    OrderedMap<std::string, std::pair<std::string, DateTime>> UnlockedImages;
    OrderedMap<std::string, LevelProgress> LevelsProgress;
    /// In the order of unlocking.
    std::vector<std::string> UnlockedBooks;
    /// The collections whose reward has been granted.
    std::vector<std::string> CompletedBooks;
    /// By event key, then item key: when it was collected, in local time.
    OrderedMap<std::string, OrderedMap<std::string, DateTime>> EventsProgress;
    /// By event key: the items that a rewarded video has revealed.
    OrderedMap<std::string, std::vector<std::string>> EventsItemsUnlocked;
    /// The pictures whose energy price is paid for the current attempt.
    std::vector<std::string> EnergyUnlockedLevels;
};

} // namespace pelmora
