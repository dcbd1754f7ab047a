/*
 * Looks up a month's pictures by day and position, and works out completion from `ProgressManager`
 * at each call instead of storing a count that could go stale.
 */
#include "progress/daily/DailyMonthPictures.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

const std::vector<LevelInfoPtr>& DailyMonthPictures::Item(int day) const
{
    static const std::vector<LevelInfoPtr> none;
    const auto found = daily.find(day);
    return found == daily.end() ? none : found->second;
}

LevelInfoPtr DailyMonthPictures::Item(int day, int number) const
{
    return number >= 0 && number < Count(day) ? Item(day)[number] : nullptr;
}

void DailyMonthPictures::SetItem(int day, int number, LevelInfoPtr picture)
{
    // A day that exists keeps its list and length, so one that was set with two pictures accepts
    // only the numbers 0 and 1.
    daily.try_emplace(day, SlotsPerDay).first->second.at(number) = std::move(picture);
}

int DailyMonthPictures::CompletedLevelsCount(int day) const
{
    return static_cast<int>(std::ranges::count_if(Item(day), [](const LevelInfoPtr& picture) {
        return MainManager::ProgressManager()->IsImageFinished(picture);
    }));
}

int DailyMonthPictures::CompletedDaysCount() const
{
    int completed = 0;
    // Goes by the number of entries, so the days must run from 1 without gaps, as
    // `DailyLibrary::Build` fills them.
    for (int day = 1; day <= std::ssize(daily); ++day)
        completed += Count(day) > 0 && CompletedLevelsCount(day) == Count(day);
    return completed;
}

bool DailyMonthPictures::IsCompleted() const
{
    return month != 0 && CompletedDaysCount() == DateTime::DaysInMonth(year, month);
}

} // namespace pelmora
