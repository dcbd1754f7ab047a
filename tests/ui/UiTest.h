#pragma once

#include "engine/scene/MessageBus.h"
#include "engine/scene/Stage.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"
#include "ui/localization/DeviceLocale.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screen/Screen.h"
#include "ui/theme/ThemeAndroid.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora::test
{

/// The engine with the services of the common UI and a window stack, and nothing of the game.
class UiTest : public EngineTest
{
public:
    using EngineTest::EngineTest;

    static platform::Device& Device() { return platform::Use<platform::Device>(); }

    /// Reads the device as it is now. The translations are the game's unless a folder is given.
    void StartUi(const std::filesystem::path& tables = {})
    {
        Container& services = Stage::Current().ProjectServices();
        services.Bind<MessageBus>();
        services.Bind<AndroidLocale>();
        services.Bind<ThemeAndroid>();
        services.Bind<LocalizationManager>([tables] { return std::make_shared<LocalizationManager>(tables); });
        services.Bind<Screen>();
        services.Initialize();
        stack = Stage::Current().PersistentScene().Root().AddChild<WindowsManager>("Windows");
        services.BindInstance(*stack);
        ASSERT_TRUE(WaitUntil([] { return LocalizationManager::IsInited() && Screen::ScreenHeight() > 0; }));
    }

    Inject<Screen> screen;
    Ref<WindowsManager> stack;
};

} // namespace pelmora::test
