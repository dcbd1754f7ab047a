#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "play/IGameplay.h"

namespace pelmora
{

class AdsManager;
class AnalyticsController;
class Button;
class CanvasGroup;
class Field;
class GameManager;
class GameTutorialView;
class Level;
class MainTimer;
class MessageBus;
class TweenController;
class WindowsManager;
struct RuntimeLevelData;

/// Runs one level at a time on the game screen: it prepares and starts it, counts its time, saves its progress, and
/// closes it with a win or lose screen. The end of a level is in GameControllerEnd.cpp.
class GameController : public Component
{
public:
    struct Parts
    {
        Ref<Button> menuButton;
        Ref<CanvasGroup> picturesGroup;
    };

    /// For the reminder of an unfinished picture: where its next difference is (or empty), and its key.
    static inline std::string NextZoneKey;
    static inline std::string LastOpenedLevelKey;

    explicit GameController(Parts parts = {}) : _parts(std::move(parts)) {}

    /// When play begins, and again after a continue.
    Event<std::shared_ptr<RuntimeLevelData>> OnLevelStart;
    Event<> OnLevelEnd;

    // These do nothing without a picture. One that has no progress record gets the load-failure dialog.
    void PrepareGame(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement);
    void PrepareNextGame(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement);
    void PrepareTutorial(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement);

    void StopGame(IGameplay::EndGameVariant variant);
    /// Lets go of the level and of everything that still waits on its behalf.
    void Dispose();

    /// False once the level has ended: the hint button refunds a paid hint by it.
    bool CanHint() const;
    void Hint();
    void SetLevelTimerState(bool isWork);
    pelmora::Field& Field() const { return *Inject<pelmora::Field>(); }

protected:
    void OnStart() override;

private:
    enum class Rules
    {
        Differences,
        Tutorial
    };

    void Prepare(RuntimeLevelData data, Rules rules);
    void CreateRules(Rules rules);
    Routine OpenField(Rules rules);
    void StartGame();
    void OnGameStarted();
    void RememberOpenedPicture() const;
    void WatchConnection();
    void RunLevel();
    /// Stops the clock, and the watch on pauses and on the connection.
    void Halt();

    void ListenToRecord();
    void RefreshNextZoneKey() const;
    void OnSecond();
    Routine PreloadNextPictures(CancellationToken token);

    void OnMenuButton();
    void OnApplicationPause();
    void ShowQuitDialog(bool animated);
    void Quit();
    void OnInternetDisconnected();

    void OnGameEnded(IGameplay::EndGameVariant variant);
    void ShowLoseScreen(IGameplay::EndGameVariant variant);
    void OnContinueAfterLose();

    const LevelInfoPtr& Picture() const;
    bool IsTimed() const;
    bool IsTutorial() const;
    bool IsFirstStart() const;

    Inject<AdsManager> _adsManager;
    Inject<AnalyticsController> _analytics;
    Inject<GameManager> _gameManager;
    Inject<GameTutorialView> _tutorialView;
    Inject<MainTimer> _mainTimer;
    Inject<MessageBus> _messageBus;
    Inject<TweenController> _tweenController;
    Inject<WindowsManager> _windowsManager;
    Parts _parts;

    /// Owns the callbacks of the current level.
    std::optional<Object> _levelLife;
    std::shared_ptr<RuntimeLevelData> _runtimeData;
    std::unique_ptr<IGameplay> _gameplay;
    RoutineHandle _opening;
    CancellationSource _preloading;
    int _saveCountdown = 0;
    /// From the start to the end or the quit, and again after a continue.
    bool _isPlaying = false;
};

} // namespace pelmora
