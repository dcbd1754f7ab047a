#pragma once

#include "windows/explanations/PagedExplanationWindow.h"

namespace pelmora
{

/// Explains timed events on the first visit to the events page. Its first two pages share their texts.
class EventsTutorialWindow : public PagedExplanationWindow
{
public:
    EventsTutorialWindow() : PagedExplanationWindow("events_tutorial_window") {}

protected:
    void BuildPages(Node& pages) override;
    void MarkSeen() override;
    int TextNumber(int page) const override { return page == 1 ? 0 : page; }
    void OnPageShown(int page) override;
    void OnLeft(bool readToTheEnd) override;
};

} // namespace pelmora
