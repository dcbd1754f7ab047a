/*
 * Runs the start-up as a chain of routines: services and bindings, the consent question, app
 * services and remote config, then the data, progress and library managers, and at last the main
 * scene behind the splash. Frame waits spread the work and also fix the order in which the
 * managers appear. After the start-up it refreshes the content once if the connection was missing,
 * and ties notifications to pauses. The routines share the splash, the notification manager and
 * the _isShowedLogo flag.
 */
#include "app/MainManager.h"

#include "app/GameConstants.h"
#include "app/installers/InitializeSceneInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "app/splash/SplashScreen.h"
#include "content/DataManager.h"
#include "content/GameConfig.h"
#include "content/LibraryManager.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/AppServicesManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Stage.h"
#include "foundation/SceneEventsManager.h"
#include "menu/Menu.h"
#include "menu/banners/BannerScroller.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "services/consent/IdfaHelper.h"
#include "services/consent/QuorvelGdprController.h"
#include "services/device/StatusBarWrapper.h"
#include "services/notifications/LocalNotificationManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/consent/GDPRWindow.h"
#include "windows/results/DailyWinWindow.h"
#include "windows/results/WinWindow.h"

namespace pelmora
{

namespace
{

constexpr double APP_SERVICES_WAITING_MAX_TIME = 5;
constexpr double REMOTE_CONFIG_WAITING_MAX_TIME = 3;
constexpr double REMOTE_CONFIG_WAITING_TIME_PERIOD = 0.5;

constexpr double LogoHoldSeconds = 0.3;
constexpr float SplashDelayAtStart = 0.2f;
constexpr float SplashDelayAfterUpdate = 1;
constexpr double NotificationsDelay = 3;

bool IsInMainScene()
{
    return Stage::Current().ActiveScene().Index() >= SceneIndex::Main;
}

bool IsMenuCurrent()
{
    return TweenController::CurrentScreen() == TweenController::ScreenType::Menu;
}

/// A level's windows must stay: closing the lose screen or the quit dialog would strand the player.
bool MayInterruptPlayer()
{
    const WindowsManager& windows = *MainManager::WindowsManager();
    return IsMenuCurrent() && !windows.IsOpened<WinWindow>() && !windows.IsOpened<DailyWinWindow>();
}

// Either lookup may find nothing, in which case that step is skipped.
void ReturnToLibrary()
{
    if (BannerScroller* banners = Stage::Current().Find<BannerScroller>())
        banners->Activate();
    if (Menu* menu = Stage::Current().Find<Menu>())
        menu->SelectTab(Menu::TabScreen::library, false);
}

} // namespace

MainManager::MainManager(SplashScreen& splashScreen) : _splashScreen(splashScreen) {}

MainManager::~MainManager() = default;

void MainManager::OnStart()
{
    Stage::Current().OnPause.Subscribe(this, [this](bool paused) { OnAppPause.Raise(paused); });
    Stage::Current().OnQuit.Subscribe(this, &MainManager::OnApplicationQuit);
    RoutineHost().StartRoutine(Start());
}

Routine MainManager::Start()
{
    // Taken before the node is kept across scenes, so the scene installer below gets the start-up
    // scene whatever that call does to the node. The node must be kept because this component goes
    // on working after the start-up scene is unloaded.
    Scene& startUpScene = GetNode().GetScene();
    GetNode().KeepAcrossScenes();
    // AfterInitedRoutine holds back the main scene until this flag is set.
    _splashScreen->Initialize(Guard(this, [this] { _isShowedLogo = true; }));

    Scene& project = Stage::Current().PersistentScene();
    ProjectInstaller::InstallBindings(project);
    SetGameConfig(std::make_shared<pelmora::GameConfig>(project.Services().Resolve<pelmora::GameConfig>()));
    project.Services().Initialize();
    InitializeSceneInstaller::InstallBindings(startUpScene);
    startUpScene.Services().Initialize();

    co_await Until(LocalizationManager::IsInited);
    AskForConsent();
}

// Both callbacks are assigned before Initialize, so they are in place whenever the controller
// calls them. While the question is open the splash lies behind the windows; AfterGdprAccepted
// brings it back to the front.
void MainManager::AskForConsent()
{
    GDPRWindow& window = *WindowsManager()->GetWindow<GDPRWindow>();
    _gdprController = std::make_unique<QuorvelGdprController>(window, GameConstants::GdprAcceptValueKey);
    _gdprController->OnGdprShouldShow = [this, window = Ref(window)] {
        _splashScreen->SetBehindWindows(true);
        WindowsManager()->ShowWindow(window.Get());
    };
    // The game starts whatever the answer; the services that care read it themselves.
    _gdprController->OnGdprSuccessAccepted = [this](bool) { RoutineHost().StartRoutine(AfterGdprAccepted()); };
    _gdprController->Initialize();
}

Routine MainManager::AfterGdprAccepted()
{
    // This routine is started from the controller's own callback. Waiting a frame lets that
    // callback return before the reset destroys the controller and the callback with it.
    co_await NextFrame();
    _gdprController.reset();
    _splashScreen->SetBehindWindows(false);
    _notifications = std::make_unique<LocalNotificationManager>();
    AppServicesManager::Initialize();

    co_await NextFrame();
    RemoteConfigManager::Initialize(false);
    co_await WaitingAppServices();
    StartAnalytics();
    co_await WaitingRemoteConfig();
    AdsManager::Instance()->InitializeAfterGdpr();

    co_await NextFrame();
    SetDataManager(std::make_shared<pelmora::DataManager>(*_texturesManager));
    co_await NextFrame();
    // Started a frame before the content update, which needs the library manager that this routine
    // creates.
    RoutineHost().StartRoutine(InitLibraryManager());
    co_await NextFrame();
    RoutineHost().StartRoutine(DataManager()->UpdateDataFromServer());
    co_await NextFrame();
    RoutineHost().StartRoutine(AfterInitedRoutine());
}

// Gives the app services five seconds. The wait ends on success or at the deadline, so the state
// is checked again, and on a timeout the remote config is initialized with true instead. The last
// wait has no deadline: the start-up goes on only once the remote config reports itself
// initialized.
Routine MainManager::WaitingAppServices()
{
    const double deadline = Time::Now() + APP_SERVICES_WAITING_MAX_TIME;
    co_await Until([deadline] { return AppServicesManager::IsInitialized() || Time::Now() >= deadline; });
    if (!AppServicesManager::IsInitialized())
    {
        Log::Warning("[StartUp] the app services have not reported; going on with the defaults");
        RemoteConfigManager::Initialize(true);
    }
    co_await Until(RemoteConfigManager::IsInitialized);
}

void MainManager::StartAnalytics()
{
    if (LocalNotificationManager::IsNeedRequestPermission() &&
        !Preferences::HasKey(GameConstants::AnalyticsNotificationPermissionKey))
        _analytics->LogRequestPushActionOnce(_notifications->IsNotificationsAllowed());
    if (IdfaHelper::ATTSuccess())
        _analytics->IDFAAccept();
    _analytics->InitializeAfterGdpr();
}

Routine MainManager::WaitingRemoteConfig()
{
    // 3 / 0.5 gives 6 periods, so the wait lasts up to three seconds. A config that is already
    // fetched costs no wait, and one that arrives midway is noticed at the end of its half second.
    constexpr int Periods = REMOTE_CONFIG_WAITING_MAX_TIME / REMOTE_CONFIG_WAITING_TIME_PERIOD;
    for (int period = 0; period < Periods && !RemoteConfigManager::IsFetched(); ++period)
        co_await Seconds(REMOTE_CONFIG_WAITING_TIME_PERIOD);
}

// The progress manager is set one frame after the first step and the library manager two frames
// later. Adding or dropping a frame wait, here or in AfterGdprAccepted, shifts the library manager
// against the content update that relies on it.
Routine MainManager::InitLibraryManager()
{
    co_await NextFrame();
    SetProgressManager(pelmora::ProgressManager::CreateProgressManager().Result());
    co_await NextFrame();
    co_await NextFrame();
    // The content update first asks for it in this very frame, but was started later and so resumes later.
    SetLibraryManager(std::make_shared<pelmora::LibraryManager>(ProgressManager().Get()));
}

Routine MainManager::AfterInitedRoutine()
{
    if (IsInMainScene())
        co_return;
    // Without a connection, the first one to appear triggers a refresh.
    if (!NetworkConnection::IsConnected())
        NetworkConnection::OnInternetConnected.Subscribe(this, &MainManager::UpdateDataFromServer);

    const std::shared_ptr<SceneLoad> load = Stage::Current().LoadSceneAsync(SceneIndex::Main);
    // Lets the scene load while the logo is still showing; it is activated only after the logo has
    // finished and been held for another 0.3 seconds.
    load->allowActivation = false;
    load->OnCompleted.Subscribe(this, &MainManager::OnMainSceneLoaded);
    co_await Until([this] { return _isShowedLogo; });
    co_await Seconds(LogoHoldSeconds);

    StatusBarWrapper::SetActive(true);
    co_await NextFrame();
    load->allowActivation = true;
    co_await NextFrame();
    AudioManager::Initialize();
    co_await NextFrame();
    AudioManager::PlayMusic();
}

void MainManager::OnMainSceneLoaded()
{
    _splashScreen->Hide(SplashDelayAtStart).OnComplete(this, [this] {
        // Outside measures of the start-up wait for this line.
        Log::Info("[StartUp] the splash is gone; the library holds {} pictures",
                  ProgressManager()->GetAllImages().Count());
        // Waits for the splash to finish hiding, so the start-up scene is not removed during the
        // animation.
        Stage::Current().UnloadScene(SceneIndex::StartUp);
        RoutineHost().StartRoutine(CreateNotificationsOnStart());
    });
    // Subscribed only now, when the notification manager that the pause handlers use is sure to
    // exist.
    OnAppPause.Subscribe(this, &MainManager::SubscribeToPause);
}

Routine MainManager::CreateNotificationsOnStart()
{
    co_await Seconds(NotificationsDelay);
    _notifications->CreateNotificationsOnInited();
}

void MainManager::UpdateDataFromServer()
{
    // Drops the subscription first, so later reconnections do not start another refresh.
    NetworkConnection::OnInternetConnected.Unsubscribe(this, &MainManager::UpdateDataFromServer);
    RoutineHost().StartRoutine(UpdateDataFromServerRoutine());
}

Routine MainManager::UpdateDataFromServerRoutine()
{
    // Both answers are fixed before the download and captured by value, so the splash is hidden
    // exactly when it was shown here. During the start-up both are false and only the data
    // changes.
    const bool inMainScene = IsInMainScene();
    const bool showsSplash = inMainScene && MayInterruptPlayer();
    if (showsSplash)
    {
        WindowsManager()->CloseAllFast();
        _splashScreen->HideFast();
        _splashScreen->Show(true);
    }

    const Callback onUpdated = Guard(this, [this, inMainScene, showsSplash] {
        if (showsSplash)
            _splashScreen->Hide(SplashDelayAfterUpdate);
        // The menu is checked again at the end: a player who entered a level during the download
        // stays there, while one who has come back to the menu is taken to the library.
        if (inMainScene && IsMenuCurrent())
            ReturnToLibrary();
    });
    co_await DataManager()->UpdateDataFromServer(onUpdated);
}

void MainManager::SubscribeToPause(bool paused)
{
    if (paused)
        OnPause();
    else
        OnUnpause();
}

void MainManager::OnPause()
{
    _notifications->CreateNotificationsOnPause();
}

void MainManager::OnUnpause()
{
    using namespace GameConstants;
    // Takes back the hint, life and energy reminders, ids 200, 300 and 350, now that the player
    // has returned.
    for (const int id : {Hints::NotificationId, Lives::NotificationId, Energy::NotificationId})
        _notifications->CancelID(id, false);
}

void MainManager::OnApplicationQuit()
{
    // Routines stop first, so none resumes on a disposed data manager. The manager is still null
    // if the player quits before the consent step has led to its creation.
    RoutineHost().StopAllRoutines();
    if (DataManager())
        DataManager()->Dispose();
    OnAppPause.Unsubscribe(this, &MainManager::SubscribeToPause);
}

} // namespace pelmora
