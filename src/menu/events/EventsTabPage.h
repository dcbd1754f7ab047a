#pragma once

#include "engine/scene/Container.h"
#include "ui/views/MenuWindowTab.h"

#include <memory>

namespace pelmora
{

class EventBanner;
class EventInfo;
class EventsSubtabController;
class GameManager;
class MainTimer;
class ScrollShadow;
class ScrollView;
class WindowsManager;

/// The menu's page of timed events: the running one with its items, and those that are over.
class EventsTabPage : public MenuWindowTab
{
public:
    MenuWindowTabType TabType() const override { return MenuWindowTabType::Events; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void DoubleClick() override;
    void MoveToTop() override;
    /// Rebuilds the page once the running event has ended.
    virtual void UpdateTimeLeft();

protected:
    void OnCreated() override;

private:
    void UpdateView();
    void UpdateBanner();
    /// Announces the end of the event that was last on this page, if there is one to announce.
    void TryShowEventTimeOver(const std::shared_ptr<EventInfo>& ended);
    void OnLibraryUpdated();
    void ChangeScrollPos();
    Routine ShowTutorial();

    Inject<GameManager> _gameManager;
    Inject<WindowsManager> _windowsManager;
    Inject<MainTimer> _mainTimer;
    Ref<EventBanner> _currentEventBanner;
    Ref<EventsSubtabController> _tabController;
    std::vector<Ref<ScrollView>> _scrolls;
    Ref<ScrollShadow> _scrollShadow;
    std::shared_ptr<EventInfo> _currentEvent;
};

} // namespace pelmora
