#pragma once

#include "menu/daily/DailySubtab.h"

#include <array>

namespace pelmora
{

class DailyMonthTrophiesPanel;
class Label;
class ScrollView;

/// The trophies of one year, month by month. It always opens on the current year.
class DailyTrophiesSubtab : public DailySubtab
{
public:
    Tabs Tab() const override { return Tabs::Trophies; }
    void OnActivate(bool silent) override;

protected:
    void OnCreated() override;

private:
    void OnClickPreYear() { ChangeYear(_year - 1); }
    void OnClickNextYear() { ChangeYear(_year + 1); }
    void ChangeYear(int year);
    Routine ScrollToLastMonth();

    Ref<Node> _preYearButton;
    Ref<Node> _nextYearButton;
    Ref<Label> _title;
    std::array<Ref<DailyMonthTrophiesPanel>, 12> _monthTrophiesPanels;
    Ref<ScrollView> _scrollRect;
    int _year = 0;
};

} // namespace pelmora
