/*
 * Shows a year of monthly trophy panels and lets the arrows step through the years. Activation and
 * both arrows go through ChangeYear, which refills the same twelve panels and then scrolls the
 * list.
 */
#include "menu/daily/trophies/DailyTrophiesSubtab.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/ScrollView.h"
#include "menu/Menu.h"
#include "menu/daily/DailyTab.h"
#include "menu/daily/trophies/DailyMonthTrophiesPanel.h"
#include "services/analytics/AnalyticsController.h"

namespace pelmora
{

void DailyTrophiesSubtab::OnActivate(bool silent)
{
    Menu::Screen = TabScreen::daily_trophies;
    DailySubtab::OnActivate(silent);
    AnalyticsController::Instance()->TabOpened(TabScreen::daily_trophies);
    ChangeYear(DateTime::Today().Year());
}

void DailyTrophiesSubtab::ChangeYear(int year)
{
    const DateTime today = DateTime::Today();
    _year = year;
    _title->SetText(std::to_string(year));
    _preYearButton->SetActive(year > DailyTab::StartDate().Year());
    _nextYearButton->SetActive(year < today.Year());

    DateTime first(year, 1, 1, 0, 0, 0, DateTimeKind::Local);
    for (const Ref<DailyMonthTrophiesPanel>& panel : _monthTrophiesPanels)
    {
        // A month is judged by its first day: on 10 May the panel of May is shown and that of June
        // is hidden.
        if (first >= DailyTab::StartDate() && first <= today)
            panel->Initialize(DailyTab::Calendar().Item(year, first.Month())->CompletedDaysCount(), first);
        else
            panel->Dispose();
        first = first.AddMonths(1);
    }
    StartRoutine(ScrollToLastMonth());
}

// Waits for the end of the frame, so that the layout can take in the panels just shown or hidden.
// Movement is stopped first, or leftover inertia could carry the list off the position set here.
Routine DailyTrophiesSubtab::ScrollToLastMonth()
{
    co_await EndOfFrame();
    _scrollRect->StopMovement();
    _scrollRect->SetNormalizedPosition({0, 0});
}

} // namespace pelmora
