#pragma once

#include "engine/core/DateTime.h"
#include "progress/daily/DailyMonthPictures.h"

namespace pelmora
{

/// The calendar of daily pictures. Of a date, only the year, month and day count.
class DailyLibrary
{
public:
    using Month = std::shared_ptr<DailyMonthPictures>;

    /// The first day that has daily pictures.
    static DateTime StartDate() { return DateTime(2022, 6, 1); }

    /// Replaces the calendar by these pictures' months, from the start date up to the month in which they run out.
    void Build(const std::vector<LevelInfoPtr>& dailyPictures);
    /// Also empties the months that callers still hold.
    void Clear();
    /// Replaces the calendar by one that was built elsewhere, as `Build` would: the months that callers still hold
    /// are emptied. `built` is left empty.
    void Take(DailyLibrary& built);

    /// Never null: a month that is missing is added, empty. The questions about a day do that too.
    Month Item(int year, int month);
    void SetItem(int year, int month, Month pictures);

    /// The picture's position within the day, from 0; also 0 when it is not there.
    int GetLevelNumber(DateTime date, const LevelInfoPtr& picture);
    std::vector<LevelInfoPtr> GetNoCompleted(DateTime date);
    /// The day's first unfinished picture, or null.
    LevelInfoPtr GetNextDailyLevel(DateTime date);
    bool ContainsMonthPictures(DateTime date) const;
    bool ContainsDayPictures(DateTime date);

private:
    const std::vector<LevelInfoPtr>& PicturesOf(DateTime date);

    std::map<int, Month> monthly;
};

} // namespace pelmora
