#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

#include <array>

namespace pelmora
{

class DailyDay;
class DailyLibrary;

/// One row of the calendar, from Sunday to Saturday.
class DailyWeek : public Component
{
public:
    static constexpr int DAYS_ON_WEEK = 7;

    DailyDay& operator[](int position) const { return *_days[position]; }
    void DeselectAll();
    void Dispose();

protected:
    void OnCreated() override;

private:
    std::array<Ref<DailyDay>, DAYS_ON_WEEK> _days;
};

/// The title over one column of the calendar; Sunday is 0.
class DailyDayOfWeek : public Component
{
public:
    explicit DailyDayOfWeek(int day) : _day(day) {}

protected:
    void OnCreated() override;

private:
    int _day;
};

/// A month as a grid of days, in as many weeks as it touches.
class DailyCalendar : public Component
{
public:
    static constexpr int WEEK_LINES = 6;
    static constexpr char DAYS_OF_WEEK_KEY[] = "daily_day_of_week_{0}";

    static inline Event<DailyDay&> OnDayClick;
    static void DayClick(DailyDay& day) { OnDayClick.Raise(day); }

    /// Shows the date's month, and selects the date if it has pictures.
    void Initialize(DateTime date, DailyLibrary& library);
    void DeselectAll();
    /// Forgets the selection without redrawing.
    void Dispose();

protected:
    void OnCreated() override;

private:
    std::array<Ref<DailyWeek>, WEEK_LINES> _weeks;
};

} // namespace pelmora
