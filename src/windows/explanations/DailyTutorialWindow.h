#pragma once

#include "progress/ApplicationData.h"
#include "windows/explanations/PagedExplanationWindow.h"

namespace pelmora
{

/// Explains the calendar on the first visit to the daily page.
class DailyTutorialWindow : public PagedExplanationWindow
{
public:
    DailyTutorialWindow() : PagedExplanationWindow("daily_tutorial_window") {}

protected:
    void BuildPages(Node& pages) override;
    void MarkSeen() override { ApplicationData::SetDailyTabOpened(true); }
};

} // namespace pelmora
