/*
 * Sorts dated pictures into months, days and slots and answers questions about a date. `Build`
 * groups the pictures by month, then has `FillMonth` lay out month after month from the start date
 * until one comes out incomplete. Questions about a day go through `PicturesOf` to `Item`, which
 * may add a month on the way. Months are shared with callers, so `Clear` empties each one before
 * letting it go.
 */
#include "progress/daily/DailyLibrary.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "progress/ProgressManager.h"

#include <array>

namespace pelmora
{

namespace
{

constexpr int LongestMonth = 31;

// Numbers the months without a gap between years: December 2022 gives 2022 * 12 + 12 - 1 = 24275
// and January 2023 gives 24276.
int MonthKey(int year, int month)
{
    return year * 12 + month - 1;
}

/// A picture of the month, with its day, which is read once.
struct OfDay
{
    int day;
    LevelInfoPtr picture;
};

/// Fills the days up to the one on which the pictures run out, and returns whether that is the whole month.
bool FillMonth(DailyMonthPictures& month, const std::vector<OfDay>& pictures)
{
    std::array<std::array<LevelInfoPtr, DailyMonthPictures::SlotsPerDay>, LongestMonth> slots;
    const int daysInMonth = DateTime::DaysInMonth(month.year, month.month);
    int lastDay = 0;
    for (const auto& [day, picture] : pictures)
    {
        const int number = picture->DailyIndex();
        // Numbers count from 1, the array from 0. A number outside 1 to 5 or a slot already taken
        // does not fit, so the first picture keeps its slot.
        const bool fits = number >= 1 && number <= DailyMonthPictures::SlotsPerDay && !slots[day - 1][number - 1];
        if (fits)
            slots[day - 1][number - 1] = picture;
        // With a picture that fits no slot, the month never runs out.
        lastDay = fits ? std::max(lastDay, day) : daysInMonth;
    }

    // Days without pictures before the last one get an empty entry, so the entries run from 1
    // without a gap, as `CompletedDaysCount` needs.
    for (int day = 1; day <= lastDay; ++day)
    {
        LevelInfoList ofDay(slots[day - 1].begin(), slots[day - 1].end());
        // The list closes up: pictures in slots 1 and 3 end at positions 0 and 1.
        std::erase(ofDay, nullptr);
        month.SetItem(day, std::move(ofDay));
    }
    return lastDay == daysInMonth;
}

} // namespace

void DailyLibrary::Build(const LevelInfoList& dailyPictures)
{
    std::map<int, std::vector<OfDay>> byMonth;
    for (const LevelInfoPtr& picture : dailyPictures)
    {
        const DateTime date = picture->DailyDate();
        byMonth[MonthKey(date.Year(), date.Month())].push_back({date.Day(), picture});
    }

    Clear();
    for (DateTime date = StartDate();; date = date.AddMonths(1))
    {
        // A month without pictures gets a last day of 0, which ends the loop; it stays in the
        // calendar, empty.
        if (!FillMonth(*Item(date.Year(), date.Month()), byMonth[MonthKey(date.Year(), date.Month())]))
            return;
    }
}

void DailyLibrary::Clear()
{
    for (const auto& [key, month] : monthly)
        month->Clear();
    monthly.clear();
}

void DailyLibrary::Take(DailyLibrary& built)
{
    Clear();
    monthly.swap(built.monthly);
}

DailyLibrary::Month DailyLibrary::Item(int year, int month)
{
    if (!monthly.contains(MonthKey(year, month)))
        SetItem(year, month, std::make_shared<DailyMonthPictures>());
    return monthly.at(MonthKey(year, month));
}

void DailyLibrary::SetItem(int year, int month, Month pictures)
{
    if (!pictures)
        return;
    pictures->year = year;
    pictures->month = month;
    monthly[MonthKey(year, month)] = std::move(pictures);
}

int DailyLibrary::GetLevelNumber(DateTime date, const LevelInfoPtr& picture)
{
    const LevelInfoList& pictures = PicturesOf(date);
    const auto found = std::ranges::find_if(
        pictures, [&](const LevelInfoPtr& other) { return picture && other && other->Key() == picture->Key(); });
    return found == pictures.end() ? 0 : static_cast<int>(found - pictures.begin());
}

LevelInfoList DailyLibrary::GetNoCompleted(DateTime date)
{
    // A copy, since the erasing below must not touch the calendar's own list.
    LevelInfoList pictures = PicturesOf(date);
    std::erase_if(pictures, [](const LevelInfoPtr& picture) {
        return !picture || MainManager::ProgressManager()->IsImageFinished(picture);
    });
    return pictures;
}

LevelInfoPtr DailyLibrary::GetNextDailyLevel(DateTime date)
{
    const LevelInfoList pictures = GetNoCompleted(date);
    return pictures.empty() ? nullptr : pictures.front();
}

bool DailyLibrary::ContainsMonthPictures(DateTime date) const
{
    return monthly.contains(MonthKey(date.Year(), date.Month()));
}

bool DailyLibrary::ContainsDayPictures(DateTime date)
{
    return !PicturesOf(date).empty();
}

const LevelInfoList& DailyLibrary::PicturesOf(DateTime date)
{
    // The reference outlives the pointer that `Item` returns, because `monthly` holds the month as
    // well.
    return Item(date.Year(), date.Month())->Item(date.Day());
}

} // namespace pelmora
