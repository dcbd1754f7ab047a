#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"

#include <optional>

namespace pelmora
{

class GameManager;
class Menu;
class WindowsManager;

/// Greets the player in the library with whatever news is due: a bonus picture, or a gift and then one of a
/// collection to continue, an event's reward and an event's end.
class LibraryPopups : public Component
{
public:
    void Schedule();
    /// Drops whatever has not been shown yet. It stays due for the next visit.
    void Cancel();

private:
    void AfterDelay(Callback step);
    void ShowFirst();
    void OnGiftClosed();
    bool IsReminderDue() const;
    Routine RemindOfCollection();
    void ShowEventReward();

    Inject<GameManager> _gameManager;
    Inject<WindowsManager> _windowsManager;
    Inject<Menu> _menu;
    /// Owns the delays and callbacks of one visit to the library.
    std::optional<Object> _visit;
};

} // namespace pelmora
