#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "menu/dormant/LibrarySubtab.h"

namespace pelmora
{

class GameManager;
class MainTimer;
class WindowsManager;

/// Every picture of the library, opened at the one that was played last.
class LibraryAllImagesSubtab : public LibrarySubtab
{
public:
    LibraryAllImagesSubtab() : LibrarySubtab(TabScreen::library) {}

    LibraryTabs Tab() const override { return LibraryTabs::All; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;

    /// Invites the player back to a collection, if one has a picture to offer.
    Task<> ShowContinueCollection();
    /// Does so a minute from now, once a visit, unless the remote switch is off.
    void ScheduleContinueCollection();

protected:
    void OnCreated() override;
    void FillGrid() override;

private:
    void CountSecond();

    Inject<GameManager> _gameManager;
    Inject<WindowsManager> _windowsManager;
    Inject<MainTimer> _mainTimer;
    Ref<Node> _findMoreButton;
    int _seconds = 0;
    bool _isScheduled = false;
};

} // namespace pelmora
