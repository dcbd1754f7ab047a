/*
 * Fills the month grid and clears its selection. Initialize walks the weeks from the Sunday on or
 * before the 1st and fills each visible cell from the library, while DeselectAll and Dispose pass
 * through the weeks to each day.
 */
#include "menu/daily/calendar/DailyCalendar.h"

#include "engine/core/Statics.h"
#include "menu/daily/calendar/DailyDay.h"
#include "progress/daily/DailyLibrary.h"

namespace pelmora
{

namespace
{

const StaticReset reset([] { DailyCalendar::OnDayClick.Clear(); });

void Fill(DailyDay& cell, DateTime day, DateTime selected, DailyLibrary& library)
{
    // The month is looked up for the cell's own day, because the first and last weeks can hold
    // days of neighbouring months.
    const DailyLibrary::Month month = library.Item(day.Year(), day.Month());
    const int pictureCount = month->Count(day.Day());
    cell.Init(day, month->CompletedLevelsCount(day.Day()), pictureCount, day.Month() == selected.Month());
    cell.SetSelected(pictureCount > 0 && day == selected.Date());
}

} // namespace

void DailyWeek::DeselectAll()
{
    for (const Ref<DailyDay>& day : _days)
        day->SetSelected(false);
}

void DailyWeek::Dispose()
{
    for (const Ref<DailyDay>& day : _days)
        day->Dispose();
}

void DailyCalendar::Initialize(DateTime date, DailyLibrary& library)
{
    const DateTime first(date.Year(), date.Month(), 1, 0, 0, 0, DateTimeKind::Local);
    // Sunday counts as 0, so a month that starts on a Wednesday steps back three days.
    DateTime sunday = first.AddDays(-static_cast<int>(first.DayOfWeek()));
    for (const Ref<DailyWeek>& week : _weeks)
    {
        // A week is shown if it starts before the next month. A 28-day month that starts on a
        // Sunday fills four rows and hides two, whose cells are left as they were.
        const bool isShown = sunday < first.AddMonths(1);
        week->GetNode().SetActive(isShown);
        for (int i = 0; isShown && i < DailyWeek::DAYS_ON_WEEK; ++i)
            Fill((*week)[i], sunday.AddDays(i), date, library);
        sunday = sunday.AddDays(DailyWeek::DAYS_ON_WEEK);
    }
}

void DailyCalendar::DeselectAll()
{
    for (const Ref<DailyWeek>& week : _weeks)
        week->DeselectAll();
}

void DailyCalendar::Dispose()
{
    for (const Ref<DailyWeek>& week : _weeks)
        week->Dispose();
}

} // namespace pelmora
