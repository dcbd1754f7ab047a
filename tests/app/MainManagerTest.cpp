/*
 * Starts the whole game in a simulator and checks how it comes up: the frames its steps take, the
 * timing of the splash, quits and pauses, and starts without a network, a server or an answer from
 * the platform services. A test first sets the conditions, such as the remote values or the start
 * hook, then launches and advances the game frame by frame. Happens polls a condition between
 * frames, and When turns the moment it first holds into a game time that tests can compare. Since
 * both move the game on, the order of the calls within a test matters.
 */
#include "app/MainManager.h"

#include "app/Game.h"
#include "app/GameConstants.h"
#include "app/splash/SplashScreen.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "foundation/MainTimer.h"
#include "foundation/SceneEventsManager.h"
#include "platform/services/AppServices.h"
#include "support/GameTest.h"
#include "ui/views/TweenController.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora::test
{

namespace
{

// A little over two frames, so that a difference of exactly two still passes after floating-point
// rounding.
constexpr double TwoFrames = 2.01 * Simulator::FrameSeconds;

class SomeWindow : public BaseWindowAnimatedAlpha
{
protected:
    void Build() override {}
};

class SilentAppServices : public platform::AppServices
{
    void SetLogLevel(LogLevel) override {}
    Task<DependencyStatus> CheckAndFixDependencies() override { return _never.GetTask(); }

    // Nothing completes this source, so whoever awaits the dependency check gets no result and
    // must go on by a time limit or without it.
    TaskSource<DependencyStatus> _never;
};

class StartUp : public GameTest
{
protected:
    StartUp()
    {
        // The value is stored before StartGame, so it is already in the preferences when the first
        // start-up step runs.
        settings.start = [] {
            Preferences::SetInt(GameConstants::GdprAcceptValueKey, 1);
            StartGame();
        };
    }

    void Step(int frames = 1) { Game().Wait(frames * Simulator::FrameSeconds); }

    /// Looks after every frame.
    bool Happens(const std::function<bool()>& condition, double limitSeconds = 30)
    {
        // The condition is tried before the first step, so one that already holds costs no frame.
        // It is evaluated once more for the result, so it must give the same answer when asked
        // twice in a frame.
        for (const double end = Time::Now() + limitSeconds; Time::Now() < end && !condition();)
            Step();
        return condition();
    }

    /// The game time at which the condition first holds.
    double When(const std::function<bool()>& condition)
    {
        // A function that returns a value cannot use ASSERT. After a timeout the test is marked as
        // failed and carries on with the time at which the waiting ended.
        EXPECT_TRUE(Happens(condition));
        return Time::Now();
    }

    static bool SplashShows() { return Stage::Current().Find<SplashScreen>()->IsShowing(); }
    // Early in the start-up there is no data manager yet, so the pointer is tested before it is
    // used.
    static bool HasCatalogue() { return MainManager::DataManager() && MainManager::DataManager()->IsLibraryUpdated(); }

    template <class T>
    static T& Service()
    {
        return Container::Current()->Resolve<T>();
    }

    /// Returns once the game has noticed.
    void ComeOnline()
    {
        Game().SetOnline(true);
        ASSERT_TRUE(Happens(NetworkConnection::IsConnected));
    }
};

} // namespace

TEST_F(StartUp, WhatTheServerSaidIsKnownAtTheNextStartWithoutIt)
{
    remoteConfig = R"({"energy_level_price": 7})";
    LaunchToMenu();
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::energy_level_price), 7);
    EXPECT_TRUE(Happens(HasCatalogue));
    EXPECT_EQ(MainManager::WindowsManager()->GetNode().GetScene().Index(), SceneIndex::Main);

    // With the server gone, the 7 can only come from what the first start stored, and the library
    // likewise has to become ready from local data.
    withServer = false;
    Restart();
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::energy_level_price), 7);
    EXPECT_TRUE(Happens([] { return MainManager::LibraryManager()->Ready(); }));
}

TEST_F(StartUp, TheStepsKeepTheirFramesAndTheSplashItsTiming)
{
    Launch();
    // Each call continues from the frame where the last one stopped, so the steps must be asked
    // for in the order in which they happen. A step that is already past would give the current
    // frame instead of its own. If the data manager appears in frame 40, the next two are due in
    // 42 and 44.
    const auto frameOf = [this](const std::function<bool()>& condition) {
        When(condition);
        return Time::Frame();
    };
    const auto catalogue = frameOf([] { return MainManager::DataManager().Get(); });
    EXPECT_EQ(frameOf([] { return MainManager::ProgressManager().Get(); }), catalogue + 2);
    EXPECT_EQ(frameOf([] { return MainManager::LibraryManager().Get(); }), catalogue + 4);

    // The timer becoming resolvable serves as the sign that the main scene is loaded.
    const double loaded = When([] { return Container::Current()->TryResolve<MainTimer>(); });
    EXPECT_GE(loaded, 0.6 + 0.3) << "the logo fades in and is held";
    EXPECT_LT(loaded, 1.5);
    // The splash has to be gone half a second after the load. Both times are only known to the
    // frame, hence the tolerance.
    EXPECT_NEAR(When(std::not_fn(SplashShows)) - loaded, 0.2 + 0.3, TwoFrames);
    EXPECT_EQ(Stage::Current().ActiveScene().Index(), SceneIndex::Main);
}

TEST_F(StartUp, RemoteValuesAreAwaitedForThreeSecondsAtMost)
{
    settings.offline = true;
    Launch();
    const double initialized = When(RemoteConfigManager::IsInitialized);
    // The tolerance is about eight frames, as other start-up steps lie between the end of the wait
    // and the data manager.
    EXPECT_NEAR(When([] { return MainManager::DataManager().Get(); }) - initialized, 3, 4 * TwoFrames);
}

TEST_F(StartUp, GoesOnWhenTheAppServicesNeverReport)
{
    // The capture copies the fixture's hook before the assignment replaces it, so the inner start
    // is the old hook and not this lambda calling itself. The silent services are provided before
    // the game starts and could ask for them.
    settings.start = [start = settings.start] {
        platform::Provide<platform::AppServices>(std::make_shared<SilentAppServices>());
        start();
    };
    LaunchToMenu();
    EXPECT_TRUE(RemoteConfigManager::IsInitialized());
    EXPECT_TRUE(Happens(HasCatalogue));
}

TEST_F(StartUp, SurvivesAQuitAtAnyMoment)
{
    // Zero quits right after the launch, and the later counts cut the start-up off at different
    // steps. The full launch at the end shows that none of them left anything behind that blocks
    // the next start.
    for (const int frames : {0, 1, 3, 8, 20, 36, 39, 42, 45, 50, 60, 75})
    {
        Launch();
        Step(frames);
        Quit();
    }
    LaunchToMenu();
    EXPECT_TRUE(Happens(HasCatalogue));
}

TEST_F(StartUp, PauseAndFocusAreAnnouncedOnTheBus)
{
    LaunchToMenu();
    std::string heard;
    MessageBus& bus = Service<MessageBus>();
    bus.On<ApplicationPause>().Subscribe(nullptr, [&] { heard += "pause "; });
    bus.On<ApplicationUnpause>().Subscribe(nullptr, [&] { heard += "unpause "; });
    bus.On<ApplicationFocus>().Subscribe(nullptr,
                                         [&](const auto& focus) { heard += focus.hasFocus ? "focus " : "blur "; });
    SceneEventsManager::OnApplicationQuitSignal.Subscribe(nullptr, [&] { heard += "quit"; });

    Game().Pause();
    Game().Resume();
    Quit();
    // Losing the focus comes before the pause, and the focus returns only after the unpause.
    EXPECT_EQ(heard, "blur pause unpause focus quit");
}

TEST_F(StartUp, AfterAnOfflineStartTheMenuCatchesUpOnceBehindTheSplash)
{
    settings.offline = true;
    LaunchToMenu();
    int ticks = 0;
    Service<MainTimer>().EverySecondTime.Subscribe(nullptr, [&] { ++ticks; });
    MainManager::WindowsManager()->OpenWindow<SomeWindow>();
    Game().Wait(2);
    EXPECT_GT(ticks, 0);

    ComeOnline();
    EXPECT_TRUE(SplashShows());
    // Catching up closes the windows that were open in the menu.
    EXPECT_FALSE(MainManager::WindowsManager()->IsOpened<SomeWindow>());
    ASSERT_TRUE(Happens(std::not_fn(SplashShows), 2));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Downloads/Pages") &&
                !std::filesystem::is_empty(DataDir() / "Downloads/Pages"));

    // The second reconnect must not bring the splash back, as the menu has already caught up.
    Game().SetOnline(false);
    Game().Wait(6);
    Game().SetOnline(true);
    EXPECT_FALSE(Happens(SplashShows, 6));
    // The timer's handler holds a reference to ticks, so the game ends before that variable does.
    Quit();
}

TEST_F(StartUp, CatchingUpLeavesALevelAndItsWindowsAlone)
{
    settings.offline = true;
    LaunchToMenu();
    // The same reconnect as in the test above, but from within a level: no splash may appear and
    // the window has to stay open.
    Service<TweenController>().StartTutorialGameFast();
    MainManager::WindowsManager()->OpenWindow<SomeWindow>();

    ComeOnline();
    EXPECT_FALSE(Happens(SplashShows, 2));
    EXPECT_TRUE(MainManager::WindowsManager()->IsOpened<SomeWindow>());
    EXPECT_EQ(State().screen, "Game");
}

} // namespace pelmora::test
