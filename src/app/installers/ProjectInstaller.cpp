/*
 * Prepares the device and then binds the services that outlast single scenes, the configuration
 * before the others and the ads last. Services that are components get a named node under the
 * scene's root, through BindComponent; the others are bound in the container alone. Whoever adds a
 * service has to choose its place with care, as the place decides when it is initialised.
 */
#include "app/installers/ProjectInstaller.h"

#include "app/ApplicationPauseExecute.h"
#include "app/installers/BindComponent.h"
#include "content/GameConfigInstaller.h"
#include "content/network/NetworkConnection.h"
#include "content/textures/TexturesManager.h"
#include "engine/scene/MessageBus.h"
#include "foundation/SceneEventsManager.h"
#include "foundation/routines/RoutineManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "progress/currency/ShopContainer.h"
#include "services/ads/AdsManager.h"
#include "services/ads/house/HouseAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/device/DisplayMetrics.h"
#include "services/device/StatusBarAndroid.h"
#include "services/device/VibrationManager.h"
#include "services/links/LinkHelper.h"
#include "ui/localization/DeviceLocale.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screen/Screen.h"
#include "ui/theme/ThemeAndroid.h"

namespace pelmora
{

void ProjectInstaller::InstallBindings(Scene& scene)
{
    // These two calls take effect at once, ahead of every binding.
    platform::Use<platform::Device>().SetKeepAwake(true);
    VibrationManager::Initialize();

    Container& services = scene.Services();
    GameConfigInstaller::InstallBindings(services);
    services.Bind<MessageBus>();
    // Added directly and not bound, so it exists from this line on, whether or not a service ever
    // asks for it.
    scene.Root().AddChild<ApplicationPauseExecute>("ApplicationPauseExecute");

    BindComponent<RoutineManager>(scene, "RoutineManager");
    services.Bind<LinkHelper>();
    BindComponent<SceneEventsManager>(scene, "SceneEventsManager");
    services.Bind<TexturesManager>();
    services.Bind<AndroidLocale>();
    services.Bind<StatusBarAndroid>();
    services.Bind<ThemeAndroid>();
    services.Bind<DisplayMetricsAndroid>();
    services.Bind<LocalizationManager>();
    services.Bind<Screen>();
    services.Bind<ShopContainer>();
    services.Bind<AnalyticsController>();
    services.Bind<NetworkConnection>();
    BindComponent<HouseAds>(scene, "HouseAds");
    services.Bind<AdsManager>();
}

} // namespace pelmora
