#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"

namespace pelmora
{

class AnalyticsController;
class DataManager;
class GameConfig;
class LibraryManager;
class LocalNotificationManager;
class ProgressManager;
class QuorvelGdprController;
class SplashScreen;
class TexturesManager;
class WindowsManager;

/// A service as `MainManager` hands it out: empty until the start-up has made it. Following an empty one throws.
template <class T>
class Located
{
public:
    explicit Located(T* service) : _service(service) {}

    T* Get() const { return _service; }
    explicit operator bool() const { return _service != nullptr; }
    T& operator*() const { return Container::Require(_service); }
    T* operator->() const { return &**this; }

private:
    T* _service;
};

/// Brings the app up behind the splash, one step a frame, and then lives for the whole run.
/// Its statics are how plain classes reach the main services: `MainManager::DataManager()->SaveUserData()`.
class MainManager : public Component
{
public:
    /// Hosts the routines that outlive screens, until the app quits. It is there from the first moment.
    static RoutineRunner& RoutineHost();

    static Located<pelmora::GameConfig> GameConfig();
    static Located<pelmora::DataManager> DataManager();
    static Located<pelmora::ProgressManager> ProgressManager();
    static Located<pelmora::LibraryManager> LibraryManager();
    /// The window stack of the newest scene.
    static const Ref<pelmora::WindowsManager>& WindowsManager();

    static void SetGameConfig(std::shared_ptr<pelmora::GameConfig> config);
    static void SetDataManager(std::shared_ptr<pelmora::DataManager> manager);
    static void SetProgressManager(std::shared_ptr<pelmora::ProgressManager> manager);
    static void SetLibraryManager(std::shared_ptr<pelmora::LibraryManager> manager);
    static void SetWindowsManager(Ref<pelmora::WindowsManager> manager);

    explicit MainManager(SplashScreen& splashScreen);
    ~MainManager() override;

    /// True when the app goes to the background, false when it comes back.
    Event<bool> OnAppPause;

protected:
    void OnStart() override;

private:
    // The start-up, in its order.
    Routine Start();
    void AskForConsent();
    Routine AfterGdprAccepted();
    Routine WaitingAppServices();
    void StartAnalytics();
    Routine WaitingRemoteConfig();
    Routine InitLibraryManager();
    Routine AfterInitedRoutine();
    void OnMainSceneLoaded();
    Routine CreateNotificationsOnStart();

    /// Catches up on the content once an app that started offline is connected.
    void UpdateDataFromServer();
    Routine UpdateDataFromServerRoutine();

    void SubscribeToPause(bool paused);
    void OnPause();
    void OnUnpause();
    void OnApplicationQuit();

    Ref<SplashScreen> _splashScreen;
    Inject<AnalyticsController> _analytics;
    Inject<TexturesManager> _texturesManager;
    std::unique_ptr<QuorvelGdprController> _gdprController;
    std::unique_ptr<LocalNotificationManager> _notifications;
    bool _isShowedLogo = false;
};

} // namespace pelmora
