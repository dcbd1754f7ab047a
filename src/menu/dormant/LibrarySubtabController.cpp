/*
 * Passes each library update to the current subtab only, and drops it while no subtab has been
 * initialised, as there is none to refresh.
 */
#include "menu/dormant/LibrarySubtabController.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"

namespace pelmora
{

void LibrarySubtabController::OnCreated()
{
    SubtabController::OnCreated();
    MainManager::LibraryManager()->OnUpdate.Subscribe(this, &LibrarySubtabController::OnLibraryUpdated);
}

void LibrarySubtabController::OnLibraryUpdated()
{
    if (Inited())
        static_cast<LibrarySubtab&>(Current()).RefreshLibrary();
}

} // namespace pelmora
