#pragma once

#include "engine/scene/Container.h"
#include "progress/daily/DailyLibrary.h"
#include "progress/daily/DaysToReward.h"
#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

class DailySubtabController;
class LivesPanel;
class Menu;
class WindowsManager;

/// The menu's page of daily pictures: a calendar to play from, and the trophies that it has earned.
class DailyTab : public MenuWindowTab
{
public:
    static DateTime StartDate() { return DailyLibrary::StartDate(); }
    static std::array<int, 3> DaysToReward(DateTime month)
    {
        return pelmora::DaysToReward(month.Year(), month.Month());
    }
    /// The translation key of a month's name; January is 1.
    static std::string TitleMonthKey(int month) { return "daily_month_" + std::to_string(month); }
    /// The calendar, or an empty one until the library has been read.
    static DailyLibrary& Calendar();

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Daily; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;

protected:
    void OnCreated() override;

private:
    Routine ShowTutorial();

    Inject<WindowsManager> _windowsManager;
    Inject<Menu> _menu;
    Ref<DailySubtabController> _tabController;
    Ref<LivesPanel> _livesPanel;
};

} // namespace pelmora
