/*
 * Gives the start-up scene a window stack on a node of its own, made when it is first needed.
 */
#include "app/installers/InitializeSceneInstaller.h"

#include "app/installers/BindComponent.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void InitializeSceneInstaller::InstallBindings(Scene& scene)
{
    BindComponent<WindowsManager>(scene, "Windows Initialize");
}

} // namespace pelmora
