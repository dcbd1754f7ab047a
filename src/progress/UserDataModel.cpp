/*
 * Binds the player's saved progress to the names under which its fields are serialised, with the
 * counters of one picture described by their own method. The strings are the stored names, so they
 * have to stay as they are even when a field is renamed.
 */
#include "progress/UserDataModel.h"

#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

void UserDataModel::LevelProgress::Describe(nrbf::Members& member)
{
    member("FinishedCount", FinishedCount);
    member("LoseCount", LoseCount);
    member("SpendHintsCount", SpendHintsCount);
}

void UserDataModel::Describe(nrbf::Members& member)
{
    // `Version` is inherited from `IVersionedData`, not declared in the model itself.
    member("Version", Version);
    member("UnlockedImages", UnlockedImages);
    member("LevelsProgress", LevelsProgress);
    member("UnlockedBooks", UnlockedBooks);
    member("CompletedBooks", CompletedBooks);
    member("EventsProgress", EventsProgress);
    member("EventsItemsUnlocked", EventsItemsUnlocked);
    member("EnergyUnlockedLevels", EnergyUnlockedLevels);
}

} // namespace pelmora
