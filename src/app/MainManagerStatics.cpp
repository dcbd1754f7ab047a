// Apart from the start-up, so that using a service does not link the whole game.

#include "app/MainManager.h"

#include "engine/core/Statics.h"

namespace pelmora
{

namespace
{

RoutineRunner routineHost;
std::shared_ptr<GameConfig> gameConfig;
std::shared_ptr<DataManager> dataManager;
std::shared_ptr<ProgressManager> progressManager;
std::shared_ptr<LibraryManager> libraryManager;
Ref<WindowsManager> windowsManager;

// Routines stop first, since one that is still running could reach for the services let go below
// it. Those then go in the reverse of their declaration: the window stack first, the configuration
// last.
const StaticReset reset([] {
    routineHost.StopAllRoutines();
    windowsManager = nullptr;
    libraryManager.reset();
    progressManager.reset();
    dataManager.reset();
    gameConfig.reset();
});

} // namespace

RoutineRunner& MainManager::RoutineHost()
{
    return routineHost;
}

Located<GameConfig> MainManager::GameConfig()
{
    // The wrapper carries a plain pointer and no ownership. Fetch it again for each use instead of
    // keeping it, because a reset or a later setter can release the service behind it.
    return Located(gameConfig.get());
}

Located<DataManager> MainManager::DataManager()
{
    return Located(dataManager.get());
}

Located<ProgressManager> MainManager::ProgressManager()
{
    return Located(progressManager.get());
}

Located<LibraryManager> MainManager::LibraryManager()
{
    return Located(libraryManager.get());
}

const Ref<WindowsManager>& MainManager::WindowsManager()
{
    // Handed out by reference, so a caller that keeps the reference sees the new stack once the
    // next scene has set its own.
    return windowsManager;
}

void MainManager::SetGameConfig(std::shared_ptr<pelmora::GameConfig> config)
{
    // The service set before is released here, unless somebody else still shares it.
    gameConfig = std::move(config);
}

void MainManager::SetDataManager(std::shared_ptr<pelmora::DataManager> manager)
{
    dataManager = std::move(manager);
}

void MainManager::SetProgressManager(std::shared_ptr<pelmora::ProgressManager> manager)
{
    progressManager = std::move(manager);
}

void MainManager::SetLibraryManager(std::shared_ptr<pelmora::LibraryManager> manager)
{
    libraryManager = std::move(manager);
}

void MainManager::SetWindowsManager(Ref<pelmora::WindowsManager> manager)
{
    windowsManager = std::move(manager);
}

} // namespace pelmora
