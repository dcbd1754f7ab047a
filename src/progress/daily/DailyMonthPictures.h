#pragma once

#include "progress/ProgressTypes.h"

#include <map>

namespace pelmora
{

/// The daily pictures of one month, day by day in slot order.
class DailyMonthPictures
{
public:
    static constexpr int SlotsPerDay = 5;

    int Count(int day) const { return static_cast<int>(Item(day).size()); }
    bool ContainsKey(int day) const { return daily.contains(day); }
    void Clear() { daily.clear(); }

    /// Empty for a day without an entry.
    const std::vector<LevelInfoPtr>& Item(int day) const;
    void SetItem(int day, std::vector<LevelInfoPtr> pictures) { daily[day] = std::move(pictures); }
    /// Null when the day has no picture at that position, which counts from 0.
    LevelInfoPtr Item(int day, int number) const;
    /// A new day gets all of its slots, empty. Throws when `number` lies outside the day.
    void SetItem(int day, int number, LevelInfoPtr picture);

    int CompletedLevelsCount(int day) const;
    /// The days that have pictures and all of them finished.
    int CompletedDaysCount() const;
    bool IsCompleted() const;

    int year = 0;
    int month = 0;

private:
    std::map<int, std::vector<LevelInfoPtr>> daily;
};

} // namespace pelmora
