/*
 * Fills the main scene's container, from the window stack at the start to the pool of coin views
 * at the end. Moving a line here also moves the moment at which that service is initialised. The
 * first and the last binding are given the scene or its root as well.
 */
#include "app/installers/MainSceneInstaller.h"

#include "app/installers/BindComponent.h"
#include "foundation/MainTimer.h"
#include "play/markers/ZoneUtility.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/views/CoinItemView.h"
#include "services/device/Support.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void MainSceneInstaller::InstallBindings(Scene& scene)
{
    Container& services = scene.Services();
    BindComponent<WindowsManager>(scene, "Windows");
    services.Bind<MainTimer>();
    services.Bind<TweenController>();
    services.Bind<Support>();
    services.Bind<ZoneUtility>();
    services.Bind<LivesController>();
    services.Bind<EnergyController>();
    CoinsViewPoolInstaller::InstallBindings(services, scene.Root());
}

} // namespace pelmora
